/*
 * Plays the board from opening to close. PreAppear loads or draws the rank, fills the rows and
 * starts the climb routine, which slides the rivals down past the player's row, corrects the rank
 * numbers, stores the improved rank and closes the popup. PreDisappear can then start an
 * interstitial, followed by the rating call. The popup may vanish during any wait, so the climb
 * tests its Ref after each one and AfterClose copies the gateway before its own.
 */
#include "game/meta/score_claim/leaderboard_popup.h"

#include <algorithm>

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/meta_ui/leaderboard_element_handler.h"
#include "game/meta/meta_ui/name_manager.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "sdk/haptics/haptics.h"

namespace game {

int LeaderboardPopup::RowsAbove() const {
    return std::min(kRowsAbove, static_cast<int>(leaderboardElements.size()));
}

// The first row shows rank itself, so the player comes right after the rows above: 5000 gives 5038
// on a full board and 5010 on one of ten rows.
int LeaderboardPopup::HumanPlace() const {
    return rank + RowsAbove();
}

void LeaderboardPopup::PreAppear() {
    BasePopup::PreAppear();
    if (platform::Preferences::HasKey(kRankKey)) {
        rank = platform::Preferences::GetInt(kRankKey);
        // Range leaves out its upper bound, so 50 to 99 is added and a stored 99 opens as 149 to
        // 198. As a climb takes 29 at most, this keeps the rank from running down to zero over
        // many openings.
        if (rank < kLowRank)
            rank += platform::Random::Range(50, 100);
    } else {
        rank = platform::Random::Range(kFirstRankMin, kFirstRankMax + 1);
        // Stored before the climb, so a popup that goes early still leaves a rank for the next
        // opening.
        platform::Preferences::SetInt(kRankKey, rank);
    }
    platform::Ref<DataService> data = GetDataService();
    humanScore = data ? data->TotalScore() : 0;
    SetLeaderboard();
    platform::Routines::Start(this, MoveUpRoutine(platform::Ref<LeaderboardPopup>(this)));
}

void LeaderboardPopup::SetLeaderboard() {
    for (std::size_t i = 0; i < leaderboardElements.size(); ++i) {
        LeaderboardElementHandler* row = leaderboardElements[i].Get();
        if (!row)
            continue;
        const ActorData actor = NameManager::GetActorData();
        const int index = static_cast<int>(i);
        // Rows after the player's place skip one number, which the player holds: row 37 gets rank
        // + 37, the player rank + 38 and row 38 rank + 39.
        row->AssignData(index < kRowsAbove ? rank + index : rank + index + 1, actor.ActorName,
                        actor.CountryFlag, -1);
    }
    if (LeaderboardElementHandler* row = human.Get())
        row->AssignData(HumanPlace(), "You", {}, humanScore);
}

platform::Routine LeaderboardPopup::MoveUpRoutine(platform::Ref<LeaderboardPopup> self) {
    if (!self)
        co_return;
    const int rows = static_cast<int>(self->leaderboardElements.size());
    // A short board climbs past at most the rows it has beside the last four.
    self->increase = std::clamp(platform::Random::Range(15, 30), 0, std::max(0, rows - 4));
    // The draw is 15 to 29. Ten rows cut it to 6, and four rows or fewer to 0.
    const int increase = self->increase;
    if (LeaderboardElementHandler* row = self->human.Get())
        platform::TweenScale(row->transform(), 1.1f, 0.15f).SetDelay(0.3f).SetOwner(self.Get());
    // Each place climbed is one row height, so a climb of 20 moves the rows by 2500 units. The
    // delay and the duration match the two half-second waits below; change them together.
    for (const platform::Ref<LeaderboardElementHandler>& ref : self->leaderboardElements)
        if (LeaderboardElementHandler* row = ref.Get())
            platform::TweenLocalPositionY(row->transform(), -kRowHeight * increase, 0.5f)
                .SetRelative()
                .SetDelay(0.5f)
                .SetEase(platform::Ease::InOutSine)
                .SetOwner(self.Get());
    co_await platform::Tasks::Delay(0.5);
    if (!self)
        co_return;
    platform::Routines::Start(self.Get(), Vibrate(self, increase));
    co_await platform::Tasks::Delay(0.5);
    if (!self)
        co_return;
    if (LeaderboardElementHandler* row = self->human.Get()) {
        // A better place is a smaller number, hence the minus: 5038 with a climb of 20 becomes
        // 5018.
        row->IncreaseRank(-increase);
        platform::TweenScale(row->transform(), 1, 0.15f).SetDelay(0.3f).SetOwner(self.Get());
    }
    // Starts at the first rival passed: 42 rows and a climb of 20 give index 18. That row showed
    // rank + 18, which the player now holds, so it and the rows after it go up by one. The lower
    // bound matters below four rows, where the index would be negative.
    for (int i = std::max(0, rows - increase - 4); i < rows; ++i)
        if (LeaderboardElementHandler* row =
                self->leaderboardElements[static_cast<std::size_t>(i)].Get()) {
            platform::TweenLocalPositionY(row->transform(), -kRowHeight, 0.2f)
                .SetRelative()
                .SetEase(platform::Ease::InOutSine)
                .SetOwner(self.Get());
            row->IncreaseRank(1);
        }
    // Only the stored base drops; the member keeps the rank from before the climb.
    platform::Preferences::SetInt(kRankKey, self->rank - increase);
    co_await platform::Tasks::Delay(2.0);
    if (self)
        self->Disappear();
}

platform::Routine LeaderboardPopup::Vibrate(platform::Ref<LeaderboardPopup> self, int amount) {
    // A climb of 20 gives 17 ticks, spread over the half second of the slide. Returning at zero or
    // less also avoids a division by zero.
    const int ticks = amount - 3;
    if (ticks <= 0)
        co_return;
    const double interval = 0.5 / ticks;
    for (int i = 0; i < ticks && self; ++i) {
        co_await platform::Tasks::Delay(interval);
        sdk::Haptics::PlayPreset(sdk::HapticPreset::Selection);
    }
}

void LeaderboardPopup::PreDisappear() {
    BasePopup::PreDisappear();
    std::shared_ptr<framework::KestoStandardSetupConfigs> setup =
        injected.Record<framework::KestoStandardSetupConfigs>();
    if (setup && setup->data.HasAdOnAfterLeaderboardPopup())
        AfterClose(platform::Ref<LeaderboardPopup>(this)).Forget();
}

platform::Task<void> LeaderboardPopup::AfterClose(platform::Ref<LeaderboardPopup> self) {
    // The popup is gone by the time the ad answers: keep what it needs.
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway =
        self ? self->injected.gateway : nullptr;
    std::shared_ptr<framework::IAdProvider> ad = gateway ? gateway->Services().Ad() : nullptr;
    // Without an ad provider the rating call is skipped too.
    if (!ad)
        co_return;
    bool shown = false;
    try {
        platform::Task<bool> show = ad->ShowInterstitial(kInterstitialPlacement, true, {});
        shown = co_await show;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("LeaderboardPopup: the interstitial failed: ") + e.what());
    }
    // An interstitial that threw counts as not shown, so the rating provider gets true. The
    // gateway cannot be null here, since the ad came from it.
    if (std::shared_ptr<framework::IRatingProvider> rating = gateway->Services().Rating()) {
        try {
            rating->OnReadyToShowRating(!shown);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("LeaderboardPopup: the rating prompt failed: ") +
                                 e.what());
        }
    }
}

}  // namespace game

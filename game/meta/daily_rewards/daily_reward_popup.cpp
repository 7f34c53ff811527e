/*
 * Runs one opening of the daily reward page. PreAppear fetches the service, numbers and fills the
 * cards, then subscribes to the service's pending flag. Each report of that flag passes through
 * OnPendClaim, which picks the card of the current day count at once and settles the two claim
 * buttons a frame later. A tap on either button ends in that card, directly or after the rewarded
 * video; then the buttons go and the popup closes after kHideDelay. These steps share
 * currentDayCard, buttonsOn and isClicked.
 */
#include "game/meta/daily_rewards/daily_reward_popup.h"

#include <fmt/format.h>

#include "game/foundation/config/i_reward_multipliers.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/daily_rewards/daily_reward_card.h"
#include "game/meta/daily_rewards/daily_reward_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

// Waits one frame, then calls apply. The popup may be destroyed during the wait, so self is tested
// only afterwards. apply is a plain function pointer: a caller's lambda cannot capture, and what
// it needs comes in as arguments that the coroutine keeps by value.
platform::Routine CRButtonsNextFrame(platform::Ref<DailyRewardPopup> self, bool on,
                                     void (*apply)(DailyRewardPopup&, bool)) {
    platform::WaitAwaiter frame = platform::Tasks::NextFrame();
    co_await frame;
    if (self)
        apply(*self, on);
}

}  // namespace

int DailyRewardPopup::DailyMultiplier() const {
    std::shared_ptr<IRewardMultipliers> m = injected.Record<IRewardMultipliers>();
    return m ? m->DailyMultiplier() : 2;
}

void DailyRewardPopup::Initialize() {
    BasePopup::Initialize();
    if (BaseButton* close = closeButton.Get()) {
        platform::Ref<DailyRewardPopup> self(this);
        closeToken = close->OnPointerClickEvent().Connect([self] {
            if (self)
                self->Disappear();
        });
    }
}

void DailyRewardPopup::PreAppear() {
    BasePopup::PreAppear();
    dailyRewardService = Kesto::GetService<DailyRewardService>();
    // A fresh opening clears a guard left by an earlier popup's failed claim.
    isClicked = false;
    const int c = dailyRewardService ? dailyRewardService->GetDailyRewardDayCount() : 0;
    // Indexes are set before UpdateTimer because a subscription kept from an earlier opening is
    // still connected here, and OnPendClaim finds its card by Index.
    for (std::size_t i = 0; i < dailyRewardCards.size(); ++i)
        if (DailyRewardCard* card = dailyRewardCards[i].Get())
            card->Index = PageStart(c) + static_cast<int>(i);
    if (dailyRewardService)
        dailyRewardService->UpdateTimer();
    SetDailyRewardCards();
    SetClaimButtons(false);
    pendSubscription.Disconnect();
    if (dailyRewardService) {
        platform::Ref<DailyRewardPopup> self(this);
        // The subscription must also report the present value: a gift that was pending before the
        // opening turns the buttons on only by this way.
        pendSubscription = dailyRewardService->PendClaim().Subscribe([self](const bool& pending) {
            if (self)
                self->OnPendClaim(pending);
        });
    }
}

void DailyRewardPopup::SetDailyRewardCards() {
    DailyRewardService* service = dailyRewardService.Get();
    const int c = service ? service->GetDailyRewardDayCount() : 0;
    for (std::size_t i = 0; i < dailyRewardCards.size(); ++i) {
        DailyRewardCard* card = dailyRewardCards[i].Get();
        if (!card)
            continue;
        // Must agree with the Index given in PreAppear. With day count 9 the page starts at 9 - 2
        // = 7, so the cards hold days 7 to 13.
        const int index = PageStart(c) + static_cast<int>(i);
        card->Init(service ? service->Day(index) : nullptr, service, this);
        card->CheckTick(c);
    }
}

void DailyRewardPopup::PrepareClaimableDayCard() {
    // Cleared first, so that when no card matches, the claims find null instead of a card from an
    // earlier count.
    currentDayCard = {};
    const int c = dailyRewardService ? dailyRewardService->GetDailyRewardDayCount() : 0;
    for (const auto& card : dailyRewardCards)
        if (card && card->Index == c)
            currentDayCard = card;
    if (DailyRewardCard* card = currentDayCard.Get())
        card->SetAsClaimable(dailyRewardService && dailyRewardService->PendClaim().Value());
}

void DailyRewardPopup::OnPendClaim(bool pending) {
    PrepareClaimableDayCard();
    platform::Routines::Start(
        this, CRButtonsNextFrame(platform::Ref<DailyRewardPopup>(this), pending,
                                 [](DailyRewardPopup& popup, bool on) {
                                     // The card is read when the frame has passed, not when the
                                     // flag changed. Index 6 gives 7 % 7 = 0 and keeps the buttons
                                     // hidden; index 9 gives 10 % 7 = 3 and shows them.
                                     DailyRewardCard* card = popup.currentDayCard.Get();
                                     // The page's last day is claimed on its card alone.
                                     popup.SetClaimButtons(on && card && !card->IsLocked() &&
                                                           (card->Index + 1) % kPageSize != 0);
                                 }));
}

bool DailyRewardPopup::AreClaimButtonsShown() const {
    return buttonsOn;
}

void DailyRewardPopup::SetClaimButtons(bool on) {
    // Must run before buttonsOn changes: with the flag already false, RemoveButtonHandlers would
    // return early and leave the old handlers connected.
    RemoveButtonHandlers();
    buttonsOn = on;
    platform::Ref<DailyRewardPopup> self(this);
    if (BaseButton* b = claim.Get()) {
        b->gameObject()->SetActive(on);
        if (on)
            claimToken = b->OnPointerClickEvent().Connect([self] {
                if (self)
                    self->ClaimRegular();
            });
    }
    if (BaseButton* b = rewarded.Get()) {
        b->gameObject()->SetActive(on);
        if (on)
            rewardedToken = b->OnPointerClickEvent().Connect([self] {
                if (self)
                    self->ClaimWithRewarded();
            });
    }
    if (rewardedText)
        rewardedText->SetText(fmt::format("Claim x{}", DailyMultiplier()));
}

void DailyRewardPopup::RemoveButtonHandlers() {
    if (!buttonsOn)
        return;
    claimToken.Disconnect();
    rewardedToken.Disconnect();
}

void DailyRewardPopup::ClaimRegular() {
    DailyRewardCard* card = currentDayCard.Get();
    if (!card)
        return;
    card->Claim();
    SetClaimButtons(false);
    DisappearDelayed(kHideDelay);
}

void DailyRewardPopup::ClaimWithRewarded() {
    if (isClicked)
        return;
    // Set before the request, so further taps are dropped while the answer is awaited, and an
    // answer given inside the call itself still clears it.
    isClicked = true;
    platform::Ref<RewardedService> gate = Kesto::GetService<RewardedService>();
    if (!gate) {
        platform::Log::Error("DailyRewardPopup: there is no rewarded service; nothing claimed");
        isClicked = false;
        return;
    }
    platform::Ref<DailyRewardPopup> self(this);
    gate->RewardedAction(RewardedService::DailyReward, RewardedService::CurrentLevelExtras(),
                         [self](bool ok) {
                             if (!self)
                                 return;
                             // A video that was not watched leaves the gift pending and both claims
                             // usable.
                             self->isClicked = false;
                             if (!ok)
                                 return;
                             // Looked up when the answer arrives, so the claim goes to the card
                             // that is current then, not at the tap.
                             if (DailyRewardCard* card = self->currentDayCard.Get())
                                 card->ClaimWithRewarded();
                             self->SetClaimButtons(false);
                             self->DisappearDelayed(kHideDelay);
                         });
}

void DailyRewardPopup::OnDestroy() {
    RemoveButtonHandlers();
    buttonsOn = false;
    pendSubscription.Disconnect();
    closeToken.Disconnect();
    BasePopup::OnDestroy();
}

}  // namespace game

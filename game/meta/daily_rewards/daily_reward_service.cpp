/*
 * Turns a run-out timer into one pending gift, and a claim into the next timer. Initialize loads
 * and filters the table, then starts two background tasks: CreateTimers finds or adds the timer
 * and stores it in timerObject, while ObserveRemainingTime watches that field and calls
 * UpdateTimer once the time is up. ClaimGift begins the cycle again and advances the stored day
 * count, which is also the zero-based index of the next gift. Paying is a separate call to
 * GetReward; claiming alone fills no wallet.
 */
#include "game/meta/daily_rewards/daily_reward_service.h"

#include "game/foundation/player/data_service.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/timers/timer_service.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"

namespace game {
namespace {

// Gifts of kinds the game does not know are dropped from the table, so no screen or
// payment ever meets one.
DailyRewardDayData Checked(DailyRewardDayData table) {
    // Only gifts are erased. A day left without gifts keeps its place, because the day count
    // indexes this list and removing a day would shift the later ones.
    for (std::size_t d = 0; d < table.dailyRewardDayDatas.size(); ++d) {
        std::vector<Gift>& gifts = table.dailyRewardDayDatas[d].gifts;
        std::erase_if(gifts, [d](const Gift& g) {
            if (g.giftType >= 0 && g.giftType < DailyRewardService::kGiftKindCount)
                return false;
            platform::Log::Warningf(
                "DailyRewardService: day {} of the daily table has the unknown gift kind {}; "
                "skipped",
                d + 1, g.giftType);
            return true;
        });
    }
    return table;
}

}  // namespace

void DailyRewardService::Initialize() {
    duration = kDaySeconds;
    waitTimerSource.emplace();
    std::shared_ptr<GameConfigs> configs = Config<GameConfigs>();
    dailyRewardDayData = Checked(configs ? configs->data.DailyRewardSettings()
                                         : GameConfigsData{}.DailyRewardSettings());
    if (dailyRewardDayData.dailyRewardDayDatas.empty())
        platform::Log::Error("DailyRewardService: the daily table is empty; no gift is offered");
    dataService = Kesto::GetService<DataService>();
    currencyService = Kesto::GetService<CurrencyService>();
    // A count of 0 asks for a timer of 0 seconds, so the very first gift comes up almost at once;
    // from 1 on a full 86400 seconds are asked for.
    StartTimer(GetDailyRewardDayCount() != 0 ? kDaySeconds : 0);
    ObserveRemainingTime(platform::Ref<DailyRewardService>(this), waitTimerSource->Token())
        .Forget();
}

void DailyRewardService::DeInitialize() {
    for (std::optional<platform::CancellationTokenSource>* source :
         {&cancellationTokenSource, &waitTimerSource}) {
        if (*source && !(*source)->IsCancellationRequested()) {
            (*source)->Cancel();
            (*source)->Dispose();
        }
    }
}

void DailyRewardService::StartTimer(int seconds) {
    // A creation task still waiting for the timer service is cancelled first, so that two of them
    // cannot both set timerObject.
    if (cancellationTokenSource && !cancellationTokenSource->IsCancellationRequested())
        cancellationTokenSource->Cancel();
    cancellationTokenSource.emplace();
    CreateTimers(platform::Ref<DailyRewardService>(this), seconds, cancellationTokenSource->Token())
        .Forget();
}

platform::Ref<TimerService> DailyRewardService::Timers() {
    if (!timerService)
        timerService = Kesto::GetService<TimerService>();
    return timerService;
}

// Static, with a reference in place of this, since the service can go away while the task is
// suspended; self is therefore tested again after each wait.
platform::Task<void> DailyRewardService::CreateTimers(platform::Ref<DailyRewardService> self,
                                                      int duration,
                                                      platform::CancellationToken token) {
    try {
        auto frame = platform::Tasks::NextFrame(token);
        co_await frame;
        if (!self)
            co_return;
        if (!self->Timers())
            platform::Log::Error("DailyRewardService: there is no timer service; waiting for one");
        auto ready = platform::Tasks::WaitUntil(
            [self] {
                if (!self)
                    return true;
                platform::Ref<TimerService> timers = self->Timers();
                return timers && timers->IsServiceReady();
            },
            token);
        co_await ready;
        if (!self)
            co_return;
        // The wait has just filled timerService through Timers(). A timer that exists already wins
        // over the duration passed in: with 5 hours left, the 5 hours stand.
        std::shared_ptr<TimerObject> existing = self->timerService->GetTimerObject(kTimerName);
        self->timerObject =
            existing ? existing : self->timerService->AddTimerObject(kTimerName, duration, true);
    } catch (const platform::OperationCanceledException&) {
    }
}

platform::Task<void> DailyRewardService::ObserveRemainingTime(
    platform::Ref<DailyRewardService> self, platform::CancellationToken token) {
    try {
        // Waits for the first timer and then one more second, so even a timer of 0 seconds makes
        // its gift pending only about a second later.
        auto set = platform::Tasks::WaitUntil([self] { return !self || self->timerObject; }, token);
        co_await set;
        auto second = platform::Tasks::Delay(1, token);
        co_await second;
        // Each timer is watched afresh, so one created already run out (the first gift)
        // is seen at once.
        std::shared_ptr<TimerObject> watched;
        std::optional<std::int32_t> seen;
        while (self) {
            if (self->timerObject != watched) {
                watched = self->timerObject;
                seen.reset();
            }
            // UpdateTimer runs when the remaining time changes, not on each frame. Otherwise a
            // finished timer whose day the table lacks would log the same error frame after frame.
            if (watched && (!seen || *seen != watched->RemainingTime())) {
                seen = watched->RemainingTime();
                if (*seen <= 0)
                    self->UpdateTimer();
            }
            auto frame = platform::Tasks::NextFrame(token);
            co_await frame;
        }
    } catch (const platform::OperationCanceledException&) {
    }
}

void DailyRewardService::UpdateTimer() {
    if (!timerObject || timerObject->RemainingTime() > 0)
        return;
    // After 2 claims, index 2 is day 3. A count of 3 with a table of 3 days fails HasDay and is
    // logged as day 4.
    const int day = GetDailyRewardDayCount();
    if (!HasDay(day)) {
        platform::Log::Errorf(
            "DailyRewardService: the daily table has no day {} (it holds {}); no gift is offered",
            day + 1, dailyRewardDayData.dailyRewardDayDatas.size());
        return;
    }
    pendClaim.SetValue(true);
    // Without the removal, the next claim's CreateTimers would find this finished timer by name
    // and reuse it. timerObject is not cleared here, so CurrentTimer keeps returning the old timer
    // until that task replaces it.
    if (platform::Ref<TimerService> timers = Timers())
        timers->RemoveTimerObject(kTimerName, true, true);
}

bool DailyRewardService::ClaimGift() {
    if (!pendClaim.Value()) {
        platform::Log::Warning("DailyRewardService: no gift is pending; nothing claimed");
        return false;
    }
    StartTimer(duration);
    pendClaim.SetValue(false);
    // The count grows last; until this step GetCurrentGift still names the gift being claimed.
    SetDailyRewardDayCount();
    return true;
}

void DailyRewardService::GetReward(int giftType, int giftAmount) {
    if (giftType < 0 || giftType >= kGiftKindCount) {
        platform::Log::Warningf("DailyRewardService: the unknown gift kind {} pays nothing",
                                giftType);
        return;
    }
    double gems = giftAmount;
    // Kinds 0 to 2 double as wallet indexes: kind 1 with amount 2 adds 2 to wallet 1.
    int wallet = giftType;
    // A skin gift ignores giftAmount. It ends here only if UnlockSkin succeeds; an owned, unknown
    // or refused skin goes on to pay fallbackGemAmount gems.
    if (giftType == kSkinGift) {
        IDailySkins* s = Skins();
        if (s && s->HasSkin(skinsToGive) && !s->IsSkinUnlocked(skinsToGive) &&
            s->UnlockSkin(skinsToGive))
            return;
        if (!s || !s->HasSkin(skinsToGive))
            platform::Log::Errorf(
                "DailyRewardService: there is no skin \"{}\" to give; {} gems instead", skinsToGive,
                fallbackGemAmount);
        gems = fallbackGemAmount;
        wallet = CurrencyService::Gems;
    }
    if (!currencyService)
        currencyService = Kesto::GetService<CurrencyService>();
    KestoCurrency* currency = currencyService ? currencyService->GetCurrency(wallet) : nullptr;
    if (!currency) {
        platform::Log::Errorf("DailyRewardService: there is no wallet {}; the gift is lost",
                              wallet);
        return;
    }
    currency->AddCurrency(gems, true);
}

// A handed-in implementation wins over the registry. The result may be null, which callers treat
// as having no skin.
IDailySkins* DailyRewardService::Skins() const {
    if (skins)
        return skins.get();
    return Kesto::FindImplementation<IDailySkins>().Get();
}

bool DailyRewardService::HasDay(int index) const {
    return index >= 0 && index < static_cast<int>(dailyRewardDayData.dailyRewardDayDatas.size());
}

const DailyRewardGiftData* DailyRewardService::Day(int index) const {
    return HasDay(index) ? &dailyRewardDayData.dailyRewardDayDatas[static_cast<std::size_t>(index)]
                         : nullptr;
}

std::vector<Gift> DailyRewardService::GetGiftList(int index) const {
    const DailyRewardGiftData* day = Day(index);
    return day ? day->gifts : std::vector<Gift>{};
}

std::string DailyRewardService::GetSelectedSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(icons.size()))
        return "gem";
    return icons[static_cast<std::size_t>(index)];
}

bool DailyRewardService::GetSkinsToGiveIsUnlocked() const {
    IDailySkins* s = Skins();
    return s && s->HasSkin(skinsToGive) && s->IsSkinUnlocked(skinsToGive);
}

// Without a data service the count reads as 0 and the setters change nothing.
int DailyRewardService::GetDailyRewardDayCount() const {
    return dataService ? dataService->DailyRewardDayCount() : 0;
}

void DailyRewardService::SetDailyRewardDayCount() {
    SetDailyRewardDayCount(GetDailyRewardDayCount() + 1);
}

void DailyRewardService::SetDailyRewardDayCount(int desired) {
    if (dataService)
        dataService->SetDailyRewardDayCount(desired);
}

}  // namespace game

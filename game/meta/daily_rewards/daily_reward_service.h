// The daily gift: the day count (gifts claimed so far), the 24-hour timer "DailyReward"
// after each claim, the pending flag the popup and the home button follow, and the
// payment of a day's gifts into the wallets or as a skin.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/save/timer_object.h"
#include "game/foundation/services/base_service.h"
#include "game/meta/daily_rewards/daily_reward_day_data.h"
#include "game/meta/daily_rewards/i_daily_skins.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"

namespace game {

class CurrencyService;
class DataService;
class TimerService;

class DailyRewardService final : public BaseService<DailyRewardService> {
  public:
    static constexpr const char* kTimerName = "DailyReward";
    static constexpr int kDaySeconds = 86400;
    static constexpr int kGiftKindCount = 4;  // 0 gems, 1 keys, 2 skip-it tickets, 3 skin
    static constexpr int kSkinGift = 3;

    // --- authored ---
    std::vector<std::string> icons{"gem", "key", "ticket", "star"};  // by gift kind
    std::string skinsToGive;
    int fallbackGemAmount = 100;

    void Initialize() override;
    void DeInitialize() override;

    // True while a gift waits to be claimed (in memory only).
    const platform::IReadOnlyReactiveProperty<bool>& PendClaim() const { return pendClaim; }
    void PendGiftAsClaimable(bool isPending) { pendClaim.SetValue(isPending); }

    // When the timer has run out: the gift of the day count becomes pending and the timer
    // goes. A day count the table does not reach stays not pending (logged), and its
    // timer stays for a later start with a longer table.
    void UpdateTimer();
    // Starts the next 24 hours, clears pending and counts the gift. False (logged, nothing
    // changed) while no gift is pending.
    bool ClaimGift();
    // Pays one gift: wallets 0 to 2 at once; the skin, or fallbackGemAmount gems when it
    // is owned already or cannot be given. Unknown kinds are logged and pay nothing.
    void GetReward(int giftType, int giftAmount);

    // The table as read at start (gifts of unknown kinds left out).
    const DailyRewardDayData& Table() const { return dailyRewardDayData; }
    bool HasDay(int index) const;
    // Empty for a day the table does not hold.
    std::vector<Gift> GetGiftList(int index) const;
    std::vector<Gift> GetCurrentGift() const { return GetGiftList(GetDailyRewardDayCount()); }
    const DailyRewardGiftData* Day(int index) const;
    // The icon of a gift kind ("gem" when unknown).
    std::string GetSelectedSprite(int index) const;
    bool GetSkinsToGiveIsUnlocked() const;

    int GetDailyRewardDayCount() const;
    void SetDailyRewardDayCount();  // adds one
    void SetDailyRewardDayCount(int desired);
    int GetFallbackGemAmount() const { return fallbackGemAmount; }
    const std::shared_ptr<TimerObject>& CurrentTimer() const { return timerObject; }

    // Tests and the scene may hand in the skins; else the registry's implementation.
    void SetSkins(std::shared_ptr<IDailySkins> value) { skins = std::move(value); }

  private:
    static platform::Task<void> CreateTimers(platform::Ref<DailyRewardService> self, int duration,
                                             platform::CancellationToken token);
    static platform::Task<void> ObserveRemainingTime(platform::Ref<DailyRewardService> self,
                                                     platform::CancellationToken token);
    void StartTimer(int seconds);
    IDailySkins* Skins() const;
    platform::Ref<TimerService> Timers();

    platform::ReactiveProperty<bool> pendClaim{false};
    DailyRewardDayData dailyRewardDayData;
    std::shared_ptr<TimerObject> timerObject;
    int duration = kDaySeconds;
    std::optional<platform::CancellationTokenSource> cancellationTokenSource;
    std::optional<platform::CancellationTokenSource> waitTimerSource;
    platform::Ref<DataService> dataService;
    platform::Ref<CurrencyService> currencyService;
    platform::Ref<TimerService> timerService;
    std::shared_ptr<IDailySkins> skins;
};

}  // namespace game

// The gate of every reward paid by a rewarded ad: a skip-it ticket stands in for the
// ad when the player has one; otherwise a rewarded video is shown through the ad
// service. The caller hears the outcome once, through its callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/contracts/event_parameters.h"
#include "framework/contracts/i_ad_provider.h"
#include "game/foundation/services/base_service.h"
#include "game/meta/economy/currency_scriptable.h"
#include "platform/async/task.h"
#include "platform/core/math.h"

namespace game {

class DataService;
class KestoCurrency;

class RewardedService final : public BaseService<RewardedService> {
  public:
    // Placement names: "RewardVideo." followed by the feature.
    static constexpr const char* GamePlayShield = "RewardVideo.GamePlayShield";
    static constexpr const char* SkipLevel = "RewardVideo.SkipLevel";
    static constexpr const char* SecondChanceAllTimeBest = "RewardVideo.SecondChanceAllTimeBest";
    static constexpr const char* SecondChanceDailyBest = "RewardVideo.SecondChanceDailyBest";
    static constexpr const char* SecondChanceDefault = "RewardVideo.SecondChanceDefault";
    static constexpr const char* HomeMenuShield = "RewardVideo.HomeMenuShield";
    static constexpr const char* PlayButtonShield = "RewardVideo.PlayButtonShield";
    static constexpr const char* GemMultiplier = "RewardVideo.GemMultiplier";
    static constexpr const char* SpinWheel = "RewardVideo.SpinWheel";
    static constexpr const char* ChestMoreKeys = "RewardVideo.ChestMoreKeys";
    static constexpr const char* ChestMoreKeysHomeMenu = "RewardVideo.ChestMoreKeysHomeMenu";
    static constexpr const char* SkinClaim = "RewardVideo.SkinClaim";
    static constexpr const char* SlotMachine = "RewardVideo.SlotMachine";
    static constexpr const char* UnlockRareSkin = "RewardVideo.UnlockRareSkin";
    static constexpr const char* UnlockEpicSkin = "RewardVideo.UnlockEpicSkin";
    static constexpr const char* DailyReward = "RewardVideo.DailyReward";
    static constexpr const char* ClaimSkin = "RewardVideo.ClaimSkin";
    static constexpr const char* Achievement = "RewardVideo.Achievement";

    // Keys of the extras every caller passes.
    static constexpr const char* LevelIndexExtra = "level_index";
    static constexpr const char* LevelIdExtra = "level_id";
    static constexpr const char* RewardedIdExtra = "rewarded_id";

    // The extras of the current level.
    static framework::EventParameters LevelExtras(int levelIndex, std::string_view levelId);
    // The extras of the level being played (level 0 and no id when none is known).
    static framework::EventParameters CurrentLevelExtras();

    // The skip-it ticket's asset; the settings' third currency when not authored.
    std::shared_ptr<const CurrencyScriptable> ticket;

    void Initialize() override;

    bool HasTicket() const;
    int GetTicketCount() const;
    // Spends one ticket (counters count down) when there is one.
    bool TrySpendTicket();
    void AppendTicket(int amount);
    // Through the flight form, so the pieces fly from startPos to the ticket counter.
    void AppendTicket(int amount, platform::Vector2 startPos);

    // Spends a ticket and calls back true at once, or shows a rewarded video and calls
    // back whether it was watched. Every path calls onComplete (which may be empty)
    // exactly once; a failure of the ad layer is logged and counts as not watched.
    void RewardedAction(std::string_view placement, framework::EventParameters extras,
                        std::function<void(bool)> onComplete);

  private:
    static platform::Task<void> ShowRewardedAd(platform::Ref<RewardedService> self,
                                               std::shared_ptr<framework::IAdProvider> ad,
                                               std::string placement,
                                               framework::EventParameters extras,
                                               std::function<void(bool)> onComplete);
    std::shared_ptr<framework::IAdProvider> AdProvider() const;

    KestoCurrency* ticketCurrency = nullptr;
    platform::Ref<DataService> dataService;
};

}  // namespace game

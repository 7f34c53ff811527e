// The meta-economy tuning record: fortune wheel, daily reward, piggy bank, the home
// menu's popup cap and the in-app update type. JSON keys are the field names; the two
// tables travel as JSON text inside string fields.
#pragma once

#include <optional>
#include <string>

#include "framework/config/i_configurable.h"
#include "framework/config/json_record.h"
#include "game/meta/daily_rewards/daily_reward_day_data.h"
#include "game/meta/fortune_wheel/fortune_wheel_settings.h"

namespace game {

struct GameConfigsData : framework::IConfigurable {
    int fortuneWheelRefreshTimeInSeconds = 86400;
    int fortuneWheelAutoAppearCooldown = 600;
    std::optional<std::string> fortuneWheelRewardSettings;  // JSON text
    std::optional<std::string> dailyRewardSettings;         // JSON text
    int homeMenuMaxPopupCount = 3;
    std::optional<std::string> piggyBankClaimMultiplierMessage;
    bool piggyBankClaimMultiplierGems = false;
    float piggyBankClaimableGemCount = 0;
    float piggyBankMaxGemCount = 0;
    int dailyRewardPopupAppearInterval = 1;
    int inAppUpdateType = 2;

    int FortuneWheelRefreshTimeInSeconds() const { return fortuneWheelRefreshTimeInSeconds; }
    int FortuneWheelAutoAppearCooldown() const { return fortuneWheelAutoAppearCooldown; }
    int HomeMenuMaxPopupCount() const { return homeMenuMaxPopupCount; }
    std::string PiggyBankClaimMultiplierMessage() const {
        return piggyBankClaimMultiplierMessage.value_or("");
    }
    bool PiggyBankClaimMultiplierGems() const { return piggyBankClaimMultiplierGems; }
    float PiggyBankClaimableGemCount() const { return piggyBankClaimableGemCount; }
    float PiggyBankMaxGemCount() const { return piggyBankMaxGemCount; }
    int DailyRewardPopupAppearInterval() const { return dailyRewardPopupAppearInterval; }
    int InAppUpdateType() const { return inAppUpdateType; }

    // Parsed anew at each read: absent, empty or null text is an empty table, and text
    // that does not parse is an empty table with a warning.
    FortuneWheelSettings FortuneWheelRewardSettings() const;
    DailyRewardDayData DailyRewardSettings() const;

    // Authoring helpers: store a table as its JSON text.
    void SetFortuneWheelSettings(const FortuneWheelSettings& data);
    void SetDailyRewardData(const DailyRewardDayData& data);

    static const framework::JsonFields<GameConfigsData>& Fields();
};

}  // namespace game

#include "game/gameplay/levels/endless_level_configs_data.h"

#include <algorithm>

#include "game/foundation/config/json_text_field.h"
#include "game/meta/skins/skin_basic_price_settings.h"
#include "platform/core/log.h"

namespace game {

int EndlessLevelConfigsData::ShieldActivateLevel() const {
    return std::min({gameplayShieldActivateLevel, playButtonShieldActivateLevel,
                     metaButtonShieldActivateLevel});
}

std::vector<LevelSettings> EndlessLevelConfigsData::LevelListSettings() const {
    return JsonTextField::Parse<std::vector<LevelSettings>>(
        levelListSettings, "EndlessLevelConfigsData.levelListSettings", {}, true);
}

ComboSettings EndlessLevelConfigsData::ComboSettings() const {
    return JsonTextField::Parse<::game::ComboSettings>(
        comboSettings, "EndlessLevelConfigsData.comboSettings", {}, true);
}

DifficultySettings EndlessLevelConfigsData::DifficultySettings() const {
    return JsonTextField::Parse<::game::DifficultySettings>(
        difficultySettings, "EndlessLevelConfigsData.difficultySettings", {}, true);
}

std::vector<float> EndlessLevelConfigsData::SkinBasicPriceSettings() const {
    return JsonTextField::Parse<::game::SkinBasicPriceSettings>(
               skinBasicPriceSettings, "EndlessLevelConfigsData.skinBasicPriceSettings", {}, true)
        .prices;
}

std::vector<std::string> EndlessLevelConfigsData::WordList() const {
    return JsonTextField::Parse<std::vector<std::string>>(
        wordList, "EndlessLevelConfigsData.wordList", {}, true);
}

void EndlessLevelConfigsData::SetSkinBasicPriceSettings(const std::vector<float>& prices) {
    platform::Log::Info("Skin Basic Price Data injected to Framework Settings.");
    skinBasicPriceSettings = JsonTextField::Write(::game::SkinBasicPriceSettings{prices});
}

const framework::JsonFields<EndlessLevelConfigsData>& EndlessLevelConfigsData::Fields() {
    using D = EndlessLevelConfigsData;
    static const framework::JsonFields<D> fields{
        {"isScoreUnlockEnabled", &D::isScoreUnlockEnabled},
        {"isLeaderboardEnabled", &D::isLeaderboardEnabled},
        {"isEndlessDefault", &D::isEndlessDefault},
        {"keySpawnChance", &D::keySpawnChance},
        {"spinIntervalInSeconds", &D::spinIntervalInSeconds},
        {"spinWinPercentage", &D::spinWinPercentage},
        {"gameplayShieldActivateLevel", &D::gameplayShieldActivateLevel},
        {"gameplayShieldWaitDuration", &D::gameplayShieldWaitDuration},
        {"playButtonShieldActivateLevel", &D::playButtonShieldActivateLevel},
        {"metaButtonShieldActivateLevel", &D::metaButtonShieldActivateLevel},
        {"playWithShieldMessage", &D::playWithShieldMessage},
        {"isSecondChanceFullSpeed", &D::isSecondChanceFullSpeed},
        {"secondChanceThreshold", &D::secondChanceThreshold},
        {"secondChanceDailyBestMessage", &D::secondChanceDailyBestMessage},
        {"secondChanceAllTimeBestMessage", &D::secondChanceAllTimeBestMessage},
        {"skinGemCost", &D::skinGemCost},
        {"skinRewardedGemCost", &D::skinRewardedGemCost},
        {"scoreToUnlockSkin", &D::scoreToUnlockSkin},
        {"skinBasicPriceSettings", &D::skinBasicPriceSettings},
        {"endlessMilestoneInterval", &D::endlessMilestoneInterval},
        {"endlessMilestoneReward", &D::endlessMilestoneReward},
        {"levelCompleteReward", &D::levelCompleteReward},
        {"isClassicEndlessDefault", &D::isClassicEndlessDefault},
        {"endlessSuccessScore", &D::endlessSuccessScore},
        {"levelSettingsFileName", &D::levelSettingsFileName},
        {"levelListSettings", &D::levelListSettings},
        {"difficultySettings", &D::difficultySettings},
        {"comboSettings", &D::comboSettings},
        {"levelSkipAttempt", &D::levelSkipAttempt},
        {"wordList", &D::wordList},
        {"letterSpawnChance", &D::letterSpawnChance},
        {"endlessActivateLevel", &D::endlessActivateLevel},
        {"freeSpinActivateLevel", &D::freeSpinActivateLevel},
        {"chestActivateLevel", &D::chestActivateLevel},
        {"wheelActivateLevel", &D::wheelActivateLevel},
        {"tasksActivateLevel", &D::tasksActivateLevel},
        {"dailyRewardActivateLevel", &D::dailyRewardActivateLevel},
        {"piggyBankActivateLevel", &D::piggyBankActivateLevel},
        {"skinsActivateLevel", &D::skinsActivateLevel},
        {"letterActivateLevel", &D::letterActivateLevel},
        {"movingTargetActivateLevel", &D::movingTargetActivateLevel},
        {"multipleTargetActivateLevel", &D::multipleTargetActivateLevel},
        {"iceTargetActivateLevel", &D::iceTargetActivateLevel},
        {"woodTargetActivateLevel", &D::woodTargetActivateLevel},
        {"rockTargetActivateLevel", &D::rockTargetActivateLevel},
        {"ironTargetActivateLevel", &D::ironTargetActivateLevel},
        {"taskMultiplier", &D::taskMultiplier},
        {"dailyMultiplier", &D::dailyMultiplier},
    };
    return fields;
}

}  // namespace game

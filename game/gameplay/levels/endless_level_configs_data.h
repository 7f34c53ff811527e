// The gameplay tuning record: level list, combo and difficulty settings, second-chance
// and shield rules, skin costs, rewards and feature unlock levels. JSON keys are the
// field names; the five JSON-text fields are read and checked once per text and kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/i_configurable.h"
#include "framework/config/json_record.h"
#include "game/foundation/player/level_settings.h"
#include "game/gameplay/combo/combo_settings.h"
#include "game/gameplay/difficulty/difficulty_settings.h"
#include "game/gameplay/levels/endless_level_tables.h"

namespace game {

struct EndlessLevelConfigsData : framework::IConfigurable {
    bool isScoreUnlockEnabled = false;
    bool isLeaderboardEnabled = false;
    bool isEndlessDefault = false;
    float keySpawnChance = 0;
    int spinIntervalInSeconds = 0;
    float spinWinPercentage = 0;
    int gameplayShieldActivateLevel = 0;
    float gameplayShieldWaitDuration = 3;
    int playButtonShieldActivateLevel = 0;
    int metaButtonShieldActivateLevel = 0;
    std::optional<std::string> playWithShieldMessage;
    bool isSecondChanceFullSpeed = false;
    int secondChanceThreshold = 0;
    std::optional<std::string> secondChanceDailyBestMessage;
    std::optional<std::string> secondChanceAllTimeBestMessage;
    int skinGemCost = 0;
    int skinRewardedGemCost = 0;
    int scoreToUnlockSkin = 0;
    std::optional<std::string> skinBasicPriceSettings;  // JSON text
    int endlessMilestoneInterval = 0;
    int endlessMilestoneReward = 0;
    int levelCompleteReward = 0;
    bool isClassicEndlessDefault = false;
    int endlessSuccessScore = 100;
    std::optional<std::string> levelSettingsFileName;
    std::optional<std::string> levelListSettings;   // JSON text
    std::optional<std::string> difficultySettings;  // JSON text
    std::optional<std::string> comboSettings;       // JSON text
    int levelSkipAttempt = 0;
    std::optional<std::string> wordList;  // JSON text
    float letterSpawnChance = 0;
    int endlessActivateLevel = 0;  // -1: always
    int freeSpinActivateLevel = 0;
    int chestActivateLevel = 0;
    int wheelActivateLevel = 0;
    int tasksActivateLevel = 0;
    int dailyRewardActivateLevel = 0;
    int piggyBankActivateLevel = 0;
    int skinsActivateLevel = 0;
    int letterActivateLevel = 0;
    int movingTargetActivateLevel = -1;
    int multipleTargetActivateLevel = -1;
    int iceTargetActivateLevel = -1;
    int woodTargetActivateLevel = -1;
    int rockTargetActivateLevel = -1;
    int ironTargetActivateLevel = -1;
    int taskMultiplier = 2;
    int dailyMultiplier = 2;

    // The unlock level of the shield feature: the earliest of the three shield offers.
    int ShieldActivateLevel() const;

    bool IsScoreUnlockEnabled() const { return isScoreUnlockEnabled; }
    bool IsLeaderboardEnabled() const { return isLeaderboardEnabled; }
    bool IsEndlessDefault() const { return isEndlessDefault; }
    float KeySpawnChance() const { return keySpawnChance; }
    int SpinIntervalInSeconds() const { return spinIntervalInSeconds; }
    float SpinWinPercentage() const { return spinWinPercentage; }
    int GameplayShieldActivateLevel() const { return gameplayShieldActivateLevel; }
    float GameplayShieldWaitDuration() const { return gameplayShieldWaitDuration; }
    int PlayButtonShieldActivateLevel() const { return playButtonShieldActivateLevel; }
    int MetaButtonShieldActivateLevel() const { return metaButtonShieldActivateLevel; }
    std::string PlayWithShieldMessage() const { return playWithShieldMessage.value_or(""); }
    bool IsSecondChanceFullSpeed() const { return isSecondChanceFullSpeed; }
    int SecondChanceThreshold() const { return secondChanceThreshold; }
    std::string SecondChanceDailyBestMessage() const {
        return secondChanceDailyBestMessage.value_or("");
    }
    std::string SecondChanceAllTimeBestMessage() const {
        return secondChanceAllTimeBestMessage.value_or("");
    }
    int SkinGemCost() const { return skinGemCost; }
    int SkinRewardedGemCost() const { return skinRewardedGemCost; }
    int ScoreToUnlockSkin() const { return scoreToUnlockSkin; }
    int EndlessMilestoneInterval() const { return endlessMilestoneInterval; }
    int EndlessMilestoneReward() const { return endlessMilestoneReward; }
    int LevelCompleteReward() const { return levelCompleteReward; }
    bool IsClassicEndlessDefault() const { return isClassicEndlessDefault; }
    int EndlessSuccessScore() const { return endlessSuccessScore; }
    std::string LevelSettingsFileName() const { return levelSettingsFileName.value_or(""); }
    int LevelSkipAttempt() const { return levelSkipAttempt; }
    float LetterSpawnChance() const { return letterSpawnChance; }
    int EndlessActivateLevel() const { return endlessActivateLevel; }
    int FreeSpinActivateLevel() const { return freeSpinActivateLevel; }
    int ChestActivateLevel() const { return chestActivateLevel; }
    int WheelActivateLevel() const { return wheelActivateLevel; }
    int TasksActivateLevel() const { return tasksActivateLevel; }
    int DailyRewardActivateLevel() const { return dailyRewardActivateLevel; }
    int PiggyBankActivateLevel() const { return piggyBankActivateLevel; }
    int SkinsActivateLevel() const { return skinsActivateLevel; }
    int LetterActivateLevel() const { return letterActivateLevel; }
    int MovingTargetActivateLevel() const { return movingTargetActivateLevel; }
    int MultipleTargetActivateLevel() const { return multipleTargetActivateLevel; }
    int IceTargetActivateLevel() const { return iceTargetActivateLevel; }
    int WoodTargetActivateLevel() const { return woodTargetActivateLevel; }
    int RockTargetActivateLevel() const { return rockTargetActivateLevel; }
    int IronTargetActivateLevel() const { return ironTargetActivateLevel; }
    int TaskMultiplier() const { return taskMultiplier; }
    int DailyMultiplier() const { return dailyMultiplier; }

    // The JSON-text tables, as read from the texts (see EndlessLevelTables). The texts
    // are read on the first access after a change, never again while they stay the
    // same; a text that is missing or does not parse gives the table kept from the
    // configuration before (see AdoptTables), else an empty one, with a warning naming
    // the field. Never throws.
    std::vector<LevelSettings> LevelListSettings() const;
    ::game::ComboSettings ComboSettings() const;
    ::game::DifficultySettings DifficultySettings() const;
    std::vector<float> SkinBasicPriceSettings() const;
    std::vector<std::string> WordList() const;

    // Authoring helper: stores the prices as the JSON text of {"prices": [...]}.
    void SetSkinBasicPriceSettings(const std::vector<float>& prices);

    // The tables of the current texts.
    const EndlessLevelTables& Tables() const;
    // Reads the texts of a record that replaces previous: a table whose text is absent or
    // unreadable keeps previous's table, and its text field takes previous's text back,
    // so the record always shows the text that is in use.
    void AdoptTables(const EndlessLevelConfigsData& previous);

    static const framework::JsonFields<EndlessLevelConfigsData>& Fields();

  private:
    EndlessLevelTexts Texts() const;
    // Shared by copies; read again when the texts no longer match its source.
    mutable std::shared_ptr<const EndlessLevelTables> tables_;
};

}  // namespace game

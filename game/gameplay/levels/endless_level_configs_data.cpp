/*
 * Turns the raw configuration record into usable tables and keeps them until a text changes. The
 * table getters all go through Tables(), which compares the record's five JSON texts with those
 * the cached tables were read from and reads them again on a difference. When a new record
 * replaces an old one, AdoptTables fills that cache beforehand, so tables the new texts cannot
 * supply are carried over from the old record. Fields() binds the texts as plain strings; their
 * content is parsed only when the tables are read.
 */
#include "game/gameplay/levels/endless_level_configs_data.h"

#include <algorithm>

#include "game/foundation/config/json_text_field.h"
#include "game/gameplay/levels/skin_basic_price_settings.h"
#include "platform/core/log.h"

namespace game {

int EndlessLevelConfigsData::ShieldActivateLevel() const {
    // A plain minimum, with no special case for unset values: 5, 2 and 9 give 2, but an offer left
    // at its default 0 pulls the result to 0.
    return std::min({gameplayShieldActivateLevel, playButtonShieldActivateLevel,
                     metaButtonShieldActivateLevel});
}

EndlessLevelTexts EndlessLevelConfigsData::Texts() const {
    // Filled by position, and all five fields have the same type, so two swapped here would still
    // compile and feed one table's text to another.
    return {levelListSettings, comboSettings, difficultySettings, skinBasicPriceSettings, wordList};
}

const EndlessLevelTables& EndlessLevelConfigsData::Tables() const {
    EndlessLevelTexts texts = Texts();
    // Texts are compared by value, so code may assign the public text fields directly and the next
    // access notices. The old tables go in as the last good ones, which lets a text that turned
    // bad keep its earlier table.
    if (!tables_ || tables_->source != texts)
        tables_ = std::make_shared<const EndlessLevelTables>(
            EndlessLevelTables::Read(texts, tables_.get()));
    // The reference points into the cached object, which a later read may replace; the getters
    // below return copies, so their callers need not care.
    return *tables_;
}

void EndlessLevelConfigsData::AdoptTables(const EndlessLevelConfigsData& previous) {
    // The record before may never have been read: read it quietly, its warnings were
    // (or would have been) given when it came.
    std::shared_ptr<const EndlessLevelTables> lastGood = previous.tables_;
    // A cache that no longer matches the old record's texts counts as unread too, but still serves
    // as the fallback for this quiet read.
    if (!lastGood || lastGood->source != previous.Texts())
        lastGood = std::make_shared<const EndlessLevelTables>(
            EndlessLevelTables::Read(previous.Texts(), lastGood.get(), false));
    EndlessLevelTables tables = EndlessLevelTables::Read(Texts(), lastGood.get());
    // The texts in use go back into the fields: a text that was read stays as it came, while one
    // that failed is replaced by the text of the table kept.
    levelListSettings = tables.texts.levelList;
    comboSettings = tables.texts.combo;
    difficultySettings = tables.texts.difficulty;
    skinBasicPriceSettings = tables.texts.prices;
    wordList = tables.texts.words;
    // The write-back may have changed the fields, so the source is taken anew. Otherwise the next
    // Tables() call would see a difference and read everything again.
    tables.source = Texts();
    tables_ = std::make_shared<const EndlessLevelTables>(std::move(tables));
}

std::vector<LevelSettings> EndlessLevelConfigsData::LevelListSettings() const {
    return Tables().levels;
}

ComboSettings EndlessLevelConfigsData::ComboSettings() const {
    return Tables().combo;
}

DifficultySettings EndlessLevelConfigsData::DifficultySettings() const {
    return Tables().difficulty;
}

std::vector<float> EndlessLevelConfigsData::SkinBasicPriceSettings() const {
    return Tables().prices;
}

std::vector<std::string> EndlessLevelConfigsData::WordList() const {
    return Tables().words;
}

void EndlessLevelConfigsData::SetSkinBasicPriceSettings(const std::vector<float>& prices) {
    platform::Log::Info("Skin Basic Price Data injected to Framework Settings.");
    // Only the text changes here; the cached prices are refreshed at the next access. The type
    // needs its full name because the getter of the same name hides it inside this class.
    skinBasicPriceSettings = JsonTextField::Write(::game::SkinBasicPriceSettings{prices});
}

const framework::JsonFields<EndlessLevelConfigsData>& EndlessLevelConfigsData::Fields() {
    using D = EndlessLevelConfigsData;
    // Built once, on the first call. A new field needs a row here to be read from the
    // configuration.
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

// Feeds arbitrary bytes to the remote configuration as if fetched after a good one, then
// reads every section through its record mapping and the gameplay record's checked
// tables. A section the mapping accepts must write back and read the same; a refused one
// leaves a record asset with the values it had; the level list in use only ever holds
// levels the game can play.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/json_record.h"
#include "framework/config/kesto_framework_config_data.h"
#include "framework/config/kesto_standard_setup_config_data.h"
#include "framework/config/placeholder_app_configuration.h"
#include "fuzz/fuzz_support.h"
#include "game/foundation/player/level_settings.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/endless_level_configs_data.h"
#include "game/gameplay/levels/endless_level_tables.h"
#include "game/meta/economy/game_configs_data.h"

namespace {

template <class R>
std::optional<R> ReadSection(const framework::PlaceholderAppConfiguration& config,
                             std::string_view name) {
    std::optional<R> record = config.GetConfig<R>(name);
    if (record) {
        nlohmann::json written = framework::JsonRecord::ToJson(*record);
        std::optional<R> again = framework::JsonRecord::FromJson<R>(written);
        fuzzing::Require(again.has_value());
        fuzzing::Require(framework::JsonRecord::ToJson(*again) == written);
    }
    return record;
}

// A first configuration with a good level list, so the fuzz input meets tables to keep.
constexpr std::string_view kGoodConfig = R"({"EndlessLevelConfigsData": {
    "levelListSettings": "[{\"levelTarget\": 40, \"batches\": [{\"targets\": [{\"angle\": 90, \"length\": 3, \"type\": 1, \"speed\": -20, \"health\": 2}]}]}]",
    "wordList": "[\"KESTO\"]"}})";

void RequirePlayable(const std::vector<game::LevelSettings>& levels) {
    for (const game::LevelSettings& level : levels) {
        // A level written without batches is kept as it came; one whose batches all
        // failed the check is not.
        fuzzing::Require(level.levelTarget >= 1);
        for (const game::BatchData& batch : level.batches) {
            fuzzing::Require(!batch.targets.empty());
            for (const game::TargetData& target : batch.targets) {
                fuzzing::Require(target.length >= 1 && target.length <= 5);
                fuzzing::Require(target.type == 0 || target.type == 1);
                fuzzing::Require(target.health >= 0 && target.health <= 4);
                fuzzing::Require(std::isfinite(target.angle) && std::isfinite(target.speed));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    auto config = std::make_shared<framework::PlaceholderAppConfiguration>();
    game::EndlessLevelConfigs endless(config);
    endless.Init();
    fuzzing::Require(config->SetConfigText(kGoodConfig));
    fuzzing::Require(endless.Data().LevelListSettings().size() == 1);
    const nlohmann::json before = framework::JsonRecord::ToJson(endless.Data());

    const bool taken = config->SetConfigText(fuzzing::AsText(data, size));
    (void)ReadSection<framework::KestoFrameworkConfigData>(*config, "KestoFrameworkConfigData");
    (void)ReadSection<framework::KestoStandardSetupConfigData>(*config,
                                                               "KestoStandardSetupConfigData");
    if (std::optional<game::GameConfigsData> meta =
            ReadSection<game::GameConfigsData>(*config, "GameConfigsData")) {
        (void)meta->FortuneWheelRewardSettings();
        (void)meta->DailyRewardSettings();
    }
    std::optional<game::EndlessLevelConfigsData> section =
        ReadSection<game::EndlessLevelConfigsData>(*config, endless.ConfigName());
    if (!taken || !section)
        fuzzing::Require(framework::JsonRecord::ToJson(endless.Data()) == before);

    const game::EndlessLevelConfigsData& tuning = endless.Data();
    std::vector<game::LevelSettings> levels = tuning.LevelListSettings();
    RequirePlayable(levels);
    // A list the check passed has nothing more to drop.
    fuzzing::Require(game::EndlessLevelTables::Validated(levels, false).size() == levels.size());
    // The record shows the text in use: an absent or unreadable list keeps the good one
    // and its text.
    game::EndlessLevelTexts shown;
    shown.levelList = tuning.levelListSettings;
    fuzzing::Require(game::EndlessLevelTables::Read(shown, nullptr, false).levels.size() ==
                     levels.size());
    (void)tuning.ComboSettings();
    (void)tuning.DifficultySettings();
    (void)tuning.SkinBasicPriceSettings();
    (void)tuning.WordList();
    (void)tuning.ShieldActivateLevel();
    endless.Dispose();
    return 0;
}

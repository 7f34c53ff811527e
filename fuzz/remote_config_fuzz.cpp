// Feeds arbitrary bytes to the remote configuration as if fetched, then reads every
// section through its record mapping and the gameplay record's JSON-text tables. A
// section the mapping accepts must write back and read the same; a refused one leaves a
// record asset with the values it had.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/config/json_record.h"
#include "framework/config/kesto_framework_config_data.h"
#include "framework/config/kesto_standard_setup_config_data.h"
#include "framework/config/placeholder_app_configuration.h"
#include "fuzz/fuzz_support.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/endless_level_configs_data.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    auto config = std::make_shared<framework::PlaceholderAppConfiguration>();
    game::EndlessLevelConfigs endless(config);
    endless.Init();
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
    (void)tuning.LevelListSettings();
    (void)tuning.ComboSettings();
    (void)tuning.DifficultySettings();
    (void)tuning.SkinBasicPriceSettings();
    (void)tuning.WordList();
    (void)tuning.ShieldActivateLevel();
    endless.Dispose();
    return 0;
}

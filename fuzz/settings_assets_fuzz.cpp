// Feeds arbitrary bytes to both settings assets ("KestoFrameworkSettings" and
// "KestoSettings") through the loaders the start-up uses. A bad asset gives the defaults,
// never nothing; what the framework record accepts must write back and read the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/config/json_record.h"
#include "framework/config/kesto_framework_settings.h"
#include "fuzz/fuzz_support.h"
#include "game/foundation/config/kesto_settings.h"
#include "platform/json/json.h"
#include "platform/storage/resources.h"

// The fuzzing library calls this once for each input in one process, so each run takes a fresh
// folder and must undo the global directory override it sets.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    std::string_view text = fuzzing::AsText(data, size);

    std::string folder = fuzzing::FreshFolder("settings_assets");
    // Both asset names get the same bytes, so one input drives both loaders.
    fuzzing::WriteFile(
        folder + "/" + std::string(framework::KestoFrameworkSettings::kAssetName) + ".json", text);
    fuzzing::WriteFile(folder + "/" + game::KestoSettings::kAssetName + ".json", text);
    platform::Resources::SetDirectoryOverride(folder);
    std::shared_ptr<framework::KestoFrameworkSettings> framework =
        framework::KestoFrameworkSettings::LoadRuntimeCopy();
    std::shared_ptr<game::KestoSettings> game = game::KestoSettings::Load();
    // The override goes back to empty as soon as both loads are done, before a check can end the
    // run.
    platform::Resources::SetDirectoryOverride({});
    fuzzing::Require(framework != nullptr && game != nullptr);
    (void)framework->Environment();
    (void)framework->ClientId();
    (void)framework->GradleVersion();

    // The loaders hide a rejected asset behind defaults, so the bytes are parsed again here to see
    // what the record itself accepts.
    platform::JsonParseResult parsed = platform::Json::Parse(text);
    if (!parsed)
        return 0;
    std::optional<framework::KestoFrameworkSettings> read =
        framework::KestoFrameworkSettings::FromJson(parsed.value);
    if (read) {
        nlohmann::json written = framework::JsonRecord::ToJson(*read);
        std::optional<framework::KestoFrameworkSettings> again =
            framework::KestoFrameworkSettings::FromJson(written);
        fuzzing::Require(again.has_value());
        // Two written forms are compared, not the written form and the input, because accepted
        // input need not be spelled the way ToJson spells it.
        fuzzing::Require(framework::JsonRecord::ToJson(*again) == written);
    }
    std::string error;
    (void)game::KestoSettings::FromJson(parsed.value, error);
    return 0;
}

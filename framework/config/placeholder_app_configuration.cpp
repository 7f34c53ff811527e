/*
 * Holds one remote configuration object and hands out its sections by name. The embedded asset and
 * text from outside both pass through Take, which replaces the held object only with another JSON
 * object and signals onConfigSet_ either way.
 */
#include "framework/config/placeholder_app_configuration.h"

#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/storage/resources.h"

namespace framework {

// The result points into config_, so it must not be kept across a later load or Clear.
const nlohmann::json* PlaceholderAppConfiguration::FindSection(std::string_view configName) const {
    if (!config_)
        return nullptr;
    return platform::JsonField::Find(*config_, configName);
}

bool PlaceholderAppConfiguration::LoadEmbeddedDefault() {
    // Resources logs why a load failed.
    return Take(platform::Resources::LoadJson(kAssetName), "the embedded default remote config");
}

bool PlaceholderAppConfiguration::SetConfigText(std::string_view text) {
    platform::JsonParseResult parsed = platform::Json::Parse(text);
    if (!parsed) {
        platform::Log::Warningf("Remote config text refused: {}", parsed.error);
        // Refused text still goes through Take, so that listeners are told and the status leaves
        // None.
        return Take(std::nullopt, "the remote config text");
    }
    return Take(std::move(parsed.value), "the remote config text");
}

void PlaceholderAppConfiguration::Clear() {
    config_.reset();
    status_ = AppConfigStatus::Cached;
    ++loads_;
    onConfigSet_.Emit();
}

bool PlaceholderAppConfiguration::Take(std::optional<nlohmann::json> config,
                                       std::string_view source) {
    bool taken = false;
    if (config && !config->is_object()) {
        platform::Log::Warningf("{} is {}, not an object; keeping the previous configuration",
                                source, platform::JsonField::TypeName(*config));
    } else if (config) {
        config_ = std::move(config);
        status_ = AppConfigStatus::Fetched;
        ++loads_;
        taken = true;
    }
    // A failed first load ends the None state, while an earlier Fetched stays.
    if (!taken && status_ == AppConfigStatus::None)
        status_ = AppConfigStatus::Cached;
    // Emitted last, so listeners already see the new state.
    onConfigSet_.Emit();
    return taken;
}

}  // namespace framework

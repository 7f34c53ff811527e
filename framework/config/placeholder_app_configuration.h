// PLACEHOLDER for the backend's remote app configuration until that layer exists: serves
// the embedded default (assets/remote_config.json) or a JSON text it is handed, as if it
// had been fetched, and raises the configuration-set notice at every load.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/contracts/i_app_configuration_provider.h"
#include "platform/core/signal.h"

namespace framework {

class PlaceholderAppConfiguration final : public IAppConfigurationProvider {
  public:
    static constexpr std::string_view kAssetName = "remote_config";

    AppConfigStatus CurrentAppConfigStatus() const override { return status_; }
    const nlohmann::json* FindSection(std::string_view configName) const override;
    int GetConfigsHashcode() const override { return loads_; }
    platform::Sink<> OnConfigSet() override { return onConfigSet_.GetSink(); }
    void Dispose() override {}

    // Loads the embedded default. A missing or bad asset keeps the configuration loaded
    // before (if any). Raises the notice in every case; true when the asset was taken.
    bool LoadEmbeddedDefault();
    // The same with a JSON text in place of the asset (tests, scripted runs).
    bool SetConfigText(std::string_view text);
    // Back to nothing loaded (an offline first start); raises the notice.
    void Clear();

  private:
    bool Take(std::optional<nlohmann::json> config, std::string_view source);

    AppConfigStatus status_ = AppConfigStatus::None;
    std::optional<nlohmann::json> config_;
    int loads_ = 0;
    platform::Signal<> onConfigSet_;
};

}  // namespace framework

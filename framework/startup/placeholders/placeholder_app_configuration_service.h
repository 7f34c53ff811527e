// PLACEHOLDER for the backend's remote app configuration until the backend layer
// provides it: its fetch takes the embedded default configuration at once, which feeds
// the config records as a fetched configuration would.
#pragma once

#include <string_view>

#include "framework/config/placeholder_app_configuration.h"
#include "framework/contracts/i_app_configuration_initializer.h"
#include "framework/contracts/i_app_configuration_provider.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderAppConfigurationService final : public IAppConfigurationProvider,
                                                 public IAppConfigurationInitializer {
  public:
    using Interfaces = platform::TypeList<IAppConfigurationProvider, IAppConfigurationInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        config_.LoadEmbeddedDefault();
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }

    AppConfigStatus CurrentAppConfigStatus() const override {
        return config_.CurrentAppConfigStatus();
    }
    const nlohmann::json* FindSection(std::string_view configName) const override {
        return config_.FindSection(configName);
    }
    int GetConfigsHashcode() const override { return config_.GetConfigsHashcode(); }
    platform::Sink<> OnConfigSet() override { return config_.OnConfigSet(); }
    void Dispose() override { config_.Dispose(); }

    // The configuration it serves, for tests and scripted runs.
    PlaceholderAppConfiguration& Configuration() { return config_; }

  private:
    PlaceholderAppConfiguration config_;
    bool isReady_ = false;
};

}  // namespace framework

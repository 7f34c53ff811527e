// The record asset of the framework's remote-tunable values, fed by the section
// "KestoFrameworkConfigData" of the remote configuration.
#pragma once

#include "framework/config/kesto_framework_config_data.h"
#include "framework/config/vantix_config_wrapper.h"

namespace framework {

class KestoFrameworkConfigs final : public VantixConfigWrapper<KestoFrameworkConfigData> {
  public:
    using VantixConfigWrapper::VantixConfigWrapper;
    std::string_view RuleName() const override { return "KestoFramework Configs"; }
    std::string_view ConfigName() const override { return "KestoFrameworkConfigData"; }
};

}  // namespace framework

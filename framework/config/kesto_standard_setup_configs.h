// The record asset of the standard game set-up, fed by the section
// "KestoStandardSetupConfigData" of the remote configuration.
#pragma once

#include "framework/config/kesto_standard_setup_config_data.h"
#include "framework/config/vantix_config_wrapper.h"

namespace framework {

class KestoStandardSetupConfigs final : public VantixConfigWrapper<KestoStandardSetupConfigData> {
  public:
    using VantixConfigWrapper::VantixConfigWrapper;
    std::string_view RuleName() const override { return "KestoStandardSetup Configs"; }
    std::string_view ConfigName() const override { return "KestoStandardSetupConfigData"; }
};

}  // namespace framework

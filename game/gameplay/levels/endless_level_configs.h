// The gameplay config record asset, fed by the section "EndlessLevelConfigsData" of the
// remote configuration.
#pragma once

#include "framework/config/vantix_config_wrapper.h"
#include "game/gameplay/levels/endless_level_configs_data.h"

namespace game {

class EndlessLevelConfigs final : public framework::VantixConfigWrapper<EndlessLevelConfigsData> {
  public:
    using VantixConfigWrapper::VantixConfigWrapper;
    std::string_view RuleName() const override { return "EndlessLevel Configs"; }
    std::string_view ConfigName() const override { return "EndlessLevelConfigsData"; }
};

}  // namespace game

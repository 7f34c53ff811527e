// The gameplay config record asset, fed by the section "EndlessLevelConfigsData" of the
// remote configuration; its JSON-text tables are read and checked as each section comes.
#pragma once

#include "framework/config/vantix_config_wrapper.h"
#include "game/gameplay/levels/endless_level_configs_data.h"

namespace game {

class EndlessLevelConfigs final : public framework::VantixConfigWrapper<EndlessLevelConfigsData> {
  public:
    using VantixConfigWrapper::VantixConfigWrapper;
    std::string_view RuleName() const override { return "EndlessLevel Configs"; }
    std::string_view ConfigName() const override { return "EndlessLevelConfigsData"; }

  protected:
    // The tables are read once per configuration, keeping the last good ones.
    void OnDataLoaded(const EndlessLevelConfigsData& previous) override {
        data.AdoptTables(previous);
    }
};

}  // namespace game

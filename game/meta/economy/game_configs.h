// The meta-economy config record asset, fed by the section "GameConfigsData" of the
// remote configuration.
#pragma once

#include "framework/config/vantix_config_wrapper.h"
#include "game/meta/economy/game_configs_data.h"

namespace game {

class GameConfigs final : public framework::VantixConfigWrapper<GameConfigsData> {
  public:
    using VantixConfigWrapper::VantixConfigWrapper;
    std::string_view RuleName() const override { return "Game Configs"; }
    std::string_view ConfigName() const override { return "GameConfigsData"; }
};

}  // namespace game

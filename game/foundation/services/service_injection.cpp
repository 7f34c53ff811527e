#include "game/foundation/services/service_injection.h"

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/meta/economy/game_configs.h"
#include "platform/di/container.h"

namespace game {

ServiceDependencies ServiceInjection::Resolve(platform::Container& container) {
    ServiceDependencies d;
    d.standardSetupConfigs = container.TryResolve<framework::KestoStandardSetupConfigs>();
    d.gameConfigs = container.TryResolve<GameConfigs>();
    d.endlessLevelConfigs = container.TryResolve<EndlessLevelConfigs>();
    d.gateway = container.TryResolve<framework::IKestoFrameworkGateway>();
    return d;
}

}  // namespace game

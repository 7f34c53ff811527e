/*
 * Gathers what a game service depends on into one set, each entry looked up on its own so that a
 * missing binding leaves the others intact; BaseServiceCommon::Inject passes the set on to the
 * service.
 */
#include "game/foundation/service_injection.h"

#include "framework/common/i_kesto_framework_gateway.h"
#include "framework/config/kesto_standard_setup_configs.h"
#include "game/foundation/endless_level_configs.h"
#include "game/foundation/game_configs.h"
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

#include "game/foundation/services/service_injection.h"

#include "framework/config/vantix_config.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "platform/di/container.h"

namespace game {

ServiceDependencies ServiceInjection::Resolve(platform::Container& container) {
    ServiceDependencies d;
    // Every record is bound under VantixConfig as well as its own class.
    d.records = container.ResolveAll<framework::VantixConfig>();
    d.gateway = container.TryResolve<framework::IKestoFrameworkGateway>();
    return d;
}

}  // namespace game

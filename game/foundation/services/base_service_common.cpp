/*
 * Both injection routes end in InjectDependencies, which keeps the whole set and a direct pointer
 * to the facade.
 */
#include "game/foundation/services/base_service_common.h"

#include "game/foundation/services/kesto.h"
#include "game/foundation/services/service_injection.h"

namespace game {

const std::shared_ptr<KestoSettings>& BaseServiceCommon::Settings() {
    // The instance shares ownership, so a later Kesto::Reset leaves its copy as it was.
    if (!settings)
        settings = Kesto::Settings();
    return settings;
}

void BaseServiceCommon::Inject(platform::Container& container) {
    InjectDependencies(ServiceInjection::Resolve(container));
}

void BaseServiceCommon::InjectDependencies(const ServiceDependencies& dependencies) {
    this->dependencies = dependencies;
    gateway = dependencies.gateway;
}

}  // namespace game

// Reads the dependencies of game services and popup conditions from a container.
#pragma once

#include "game/foundation/service_dependencies.h"

namespace platform {
class Container;
}

namespace game {

class ServiceInjection {
public:
    // Each record resolved when bound, else left empty. The framework facade joins once
    // the framework start-up binds it.
    static ServiceDependencies Resolve(platform::Container& container);
};

}  // namespace game

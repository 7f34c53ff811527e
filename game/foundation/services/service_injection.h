// Reads the dependencies of game services and popup conditions from a container.
#pragma once

#include "game/foundation/services/service_dependencies.h"

namespace platform {
class Container;
}

namespace game {

class ServiceInjection {
  public:
    // Each record and the framework facade resolved when bound, else left empty.
    static ServiceDependencies Resolve(platform::Container& container);
};

}  // namespace game

// Reads the dependencies of game services and popup conditions from a container.
#pragma once

#include "game/foundation/services/service_dependencies.h"

namespace platform {
class Container;
}

namespace game {

class ServiceInjection {
  public:
    // Every bound record and the framework facade, resolved now; what is not bound is
    // left out.
    static ServiceDependencies Resolve(platform::Container& container);
};

}  // namespace game

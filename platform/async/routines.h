// Starting and stopping routines on their host components.
#pragma once

#include <cstddef>

#include "platform/async/routine.h"

namespace platform {

class Routines {
  public:
    // Runs the routine at once up to its first wait. A host that is missing, destroyed
    // or inactive cannot run it: an error is logged and the handle is empty.
    static RoutineHandle Start(Component* host, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Component* host);
    static std::size_t RunningCount(const Component* host);
};

}  // namespace platform

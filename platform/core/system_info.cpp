/*
 * Gives the processor count, preferring a positive value set in the application state.
 */
#include "platform/core/system_info.h"

#include <thread>

#include "platform/core/application.h"

namespace platform {

int SystemInfo::processorCount() {
    int set = Application::State().processorCount;
    if (set > 0)
        return set;
    // The standard lets this return 0 when the count is unknown.
    unsigned machine = std::thread::hardware_concurrency();
    return machine > 0 ? static_cast<int>(machine) : 1;
}

}  // namespace platform

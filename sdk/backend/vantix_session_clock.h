// The backend SDK's static session clock: the current session time in whole seconds, 0
// until the SDK has a session time. Kept per world, so every new world starts at 0.
#pragma once

#include <cstdint>

namespace sdk {

class VantixSessionClock {
  public:
    // Whole seconds; 0 while the SDK has no session time (and when no world runs).
    static std::int64_t CurrentSessionTime();
    // Driven by the backend stand-in once its session starts; a negative value reads 0.
    static void SetCurrentSessionTime(std::int64_t seconds);
    // Back to 0.
    static void Reset();
};

}  // namespace sdk

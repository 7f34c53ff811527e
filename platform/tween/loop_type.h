// How a looping tween starts each new cycle.
#pragma once

namespace platform {

// Values are stable: settings data may store them as numbers.
enum class LoopType {
    Restart = 0,      // jump back to the start value
    Yoyo = 1,         // play back and forth
    Incremental = 2,  // continue from the end, adding the change again (sequences: Restart)
};

}  // namespace platform

// The run's sounds and haptics: a named sound through the sound service when there is
// one, a haptic preset through the haptics switch.
#pragma once

#include <string_view>

#include "sdk/haptics/haptics.h"

namespace game {

struct RunFeedback {
    static void Sound(std::string_view name);
    static void Haptic(sdk::HapticPreset preset);
};

}  // namespace game

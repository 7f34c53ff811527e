// The feedback buttons give: sounds by name through the sound service, when the scene has
// one, and the haptics library's presets.
#pragma once

#include <string_view>

#include "sdk/haptics/haptics.h"

namespace game {

class ButtonFeedback {
  public:
    // Nothing when no sound service is registered.
    static void PlaySound(std::string_view name);
    static void PlayHaptic(sdk::HapticPreset preset);
};

}  // namespace game

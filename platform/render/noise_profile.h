// A camera noise profile: for each axis a few sine waves (frequency in Hz, amplitude)
// summed into a position and rotation offset. Gains on the noise component scale them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct NoiseWave {
    float frequency = 1;  // Hz
    float amplitude = 0;  // world units (position) or degrees (rotation)
    float phase = 0;      // radians
};

class NoiseProfile {
  public:
    std::string name;
    std::vector<NoiseWave> x, y, rotation;

    // Offset at time t (seconds) with the gains applied.
    Vector3 PositionOffset(double t, float amplitudeGain, float frequencyGain) const;
    float RotationOffset(double t, float amplitudeGain, float frequencyGain) const;

    // Stock profiles: "Shake" (a quick strong shake) and "Handheld" (a slow sway).
    static std::shared_ptr<const NoiseProfile> Shake();
    static std::shared_ptr<const NoiseProfile> Handheld();
};

}  // namespace platform

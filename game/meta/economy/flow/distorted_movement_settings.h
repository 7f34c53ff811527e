// How one reward piece wavers on its way to a counter: a sideways push that fades out,
// the travel speed, a start delay and the pop-in time.
#pragma once

#include "platform/core/math.h"

namespace game {

struct DistortedMovementSettings {
    platform::Vector2 DistortionDirection{0, 0};
    float DistortionMagnitude = 1;
    float DistortionFadeTime = 1;  // seconds until the push is gone
    float Speed = 1250;            // canvas units per second at full speed and 60 fps
    float Delay = 0;               // seconds before the piece shows
    float fadeDuration = 0;        // seconds of the scale in and out
};

}  // namespace game

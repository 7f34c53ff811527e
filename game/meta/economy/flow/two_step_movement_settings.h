// A piece's two-step flight: a spread away from its start, then a straight move to
// its target, each with its own ease.
#pragma once

#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace game {

struct TwoStepMovementSettings {
    float Delay = 0;             // seconds before the spread
    float SpreadTime = 1;        // seconds
    float SpreadMinSpeed = 25;   // canvas units of the spread, lowest
    float SpreadMaxSpeed = 100;  // and highest
    float MoveTime = 1;          // seconds
    platform::Vector2 SpreadDirection{0, 0};
    platform::Ease SpreadEaseType = platform::Ease::OutQuad;
    platform::Ease MoveEaseType = platform::Ease::InQuad;
};

}  // namespace game

// Swizzles, angles and rotations of 2D vectors.
#pragma once

#include "platform/core/math.h"

namespace game {

class Vector2Extensions {
  public:
    Vector2Extensions() = delete;

    static platform::Vector3 xy0(platform::Vector2 v) { return {v.x, v.y, 0}; }
    static platform::Vector3 x0y(platform::Vector2 v) { return {v.x, 0, v.y}; }
    static platform::Vector2 Abs(platform::Vector2 v);
    // Degrees counter-clockwise from +x, in (-90, 270]: (1, 0) 0, (0, 1) 90, (-1, 0) 180,
    // (0, -1) 270, (1, -1) -45. The zero vector gives 180.
    static float ToAngle(platform::Vector2 v);
    // ToAngle(b) - ToAngle(a), not wrapped.
    static float AngleTo(platform::Vector2 a, platform::Vector2 b);
    // Counter-clockwise by the angle in degrees.
    static platform::Vector2 Rotate(platform::Vector2 v, float degrees);
    // Adds a length in centimetres, turned into pixels with the screen's density.
    static platform::Vector2 AddScreenSpaceCm(platform::Vector2 v, platform::Vector2 cm);

    // The unit vector, or zero for vectors no longer than 0.00001.
    static platform::Vector2 Normalized(platform::Vector2 v);
};

}  // namespace game

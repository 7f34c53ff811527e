/*
 * Computes angles, rotations and lengths of 2D vectors; ToAngle relies on Normalized, and AngleTo
 * on ToAngle.
 */
#include "game/foundation/math/vector2_extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"

namespace game {

using platform::Vector2;

Vector2 Vector2Extensions::Abs(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

Vector2 Vector2Extensions::Normalized(Vector2 v) {
    float m = v.Magnitude();
    return m > 1e-5f ? v / m : Vector2{};
}

float Vector2Extensions::ToAngle(Vector2 v) {
    Vector2 n = Normalized(v);
    if (n.x > 0)
        return std::asin(n.y) * platform::kRad2Deg;
    if (n.y > 0)
        return std::acos(n.x) * platform::kRad2Deg;
    // Left with x and y both zero or less: (0, -1) gives 90 + 180 = 270, and zero gives 180. The
    // clamp keeps rounding from pushing asin out of its domain.
    return std::asin(std::clamp(-n.y, -1.0f, 1.0f)) * platform::kRad2Deg + 180.0f;
}

float Vector2Extensions::AngleTo(Vector2 a, Vector2 b) {
    return ToAngle(b) - ToAngle(a);
}

Vector2 Vector2Extensions::Rotate(Vector2 v, float degrees) {
    float r = degrees * platform::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 Vector2Extensions::AddScreenSpaceCm(Vector2 v, Vector2 cm) {
    float dpi = platform::Application::screenDpi();
    // There are 2.54 cm to an inch, so 5.08 cm at 100 dpi adds 200 pixels.
    return v + cm / 2.54f * dpi;
}

}  // namespace game

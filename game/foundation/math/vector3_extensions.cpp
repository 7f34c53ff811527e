/*
 * Geometry on 3D vectors, done by value and with no state of its own: products, lengths, angles,
 * lines, rounding and random points. Dot, Cross and Normalized are the base on which the line,
 * closeness and direction helpers build. The random helpers advance the shared generator of
 * platform::Random, so a changed number of draws shifts what later callers get under a fixed seed.
 */
#include "game/foundation/math/vector3_extensions.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/math/float_extensions.h"
#include "game/foundation/math/vector2_extensions.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"

namespace game {

using platform::Vector3;

Vector3 Vector3Extensions::Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Vector3Extensions::Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Vector3Extensions::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3Extensions::Normalized(Vector3 v) {
    float m = v.Magnitude();
    return m > 1e-5f ? v / m : Vector3{};
}

float Vector3Extensions::AngleTo(Vector3 a, Vector3 b) {
    Vector3 d = b - a;
    float length = d.Magnitude();
    if (length < 1e-15f)
        return 0;
    // Rounding can leave the quotient slightly beyond 1 or -1, where acos gives NaN, hence the
    // clamp.
    float angle = std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * platform::kRad2Deg;
    // acos covers 0 to 180 only, so the side comes from y: from the origin, (0, -1, 0) gives 90
    // and is turned into -90.
    return b.y < a.y ? -angle : angle;
}

bool Vector3Extensions::Approximately(Vector3 a, Vector3 b, float threshold) {
    Vector3 d = a - b;
    return Dot(d, d) < threshold * threshold;
}

Vector3Int Vector3Extensions::ToInt(Vector3 v, bool willRound) {
    auto whole = [&](float f) {
        return static_cast<int>(willRound ? std::nearbyint(f) : std::floor(f));
    };
    return {whole(v.x), whole(v.y), whole(v.z)};
}

float Vector3Extensions::DistanceToLine(Vector3 point, Vector3 origin, Vector3 direction) {
    // The direction is not normalised here: one of length 2 doubles the result.
    return Cross(direction, point - origin).Magnitude();
}

Vector3 Vector3Extensions::NearestPointOnLine(Vector3 point, Vector3 origin, Vector3 direction) {
    // A zero direction stays zero, so the result is then the origin itself.
    Vector3 d = Normalized(direction);
    return origin + d * Dot(point - origin, d);
}

Vector3 Vector3Extensions::GetRandomPositionOnCircle(Vector3 center, float radius) {
    float theta = platform::Random::value() * 360.0f * platform::kDeg2Rad;
    return {center.x + std::sin(theta) * radius, center.y + std::cos(theta) * radius, center.z};
}

bool Vector3Extensions::IsVisibleToCamera(Vector3 pos, const platform::Camera* camera) {
    if (!camera || !camera->IsAlive() || camera->IsDestroyRequested() ||
        camera->gameObject()->IsDestroyRequested())
        return false;
    Vector3 vp = camera->WorldToViewportPoint(pos);
    // Points behind the camera can project into the 0 to 1 range too, so depth is tested as well.
    return vp.z > 0 && FloatExtensions::Between(vp.x, 0, 1, true) &&
           FloatExtensions::Between(vp.y, 0, 1, true);
}

platform::Vector2 Vector3Extensions::RandomVector2() {
    float x = platform::Random::Range(-1.0f, 1.0f);
    float y = platform::Random::Range(-1.0f, 1.0f);
    return Vector2Extensions::Normalized({x, y});
}

Vector3 Vector3Extensions::RandomVector3() {
    float x = platform::Random::Range(-1.0f, 1.0f);
    float y = platform::Random::Range(-1.0f, 1.0f);
    float z = platform::Random::Range(-1.0f, 1.0f);
    return Normalized({x, y, z});
}

}  // namespace game

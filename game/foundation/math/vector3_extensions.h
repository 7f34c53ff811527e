// Swizzles, angles, lines and random directions of 3D vectors.
#pragma once

#include "game/foundation/math/vector3_int.h"
#include "platform/core/math.h"

namespace platform {
class Camera;
}

namespace game {

class Vector3Extensions {
  public:
    Vector3Extensions() = delete;

    static platform::Vector2 xy(platform::Vector3 v) { return {v.x, v.y}; }
    static platform::Vector2 xz(platform::Vector3 v) { return {v.x, v.z}; }
    static platform::Vector2 yz(platform::Vector3 v) { return {v.y, v.z}; }
    static platform::Vector2 zy(platform::Vector3 v) { return {v.z, v.y}; }
    static platform::Vector3 x0z(platform::Vector3 v) { return {v.x, 0, v.z}; }
    static platform::Vector3 Abs(platform::Vector3 v);

    // The unsigned angle in [0, 180] between +x and the direction from a to b, negative
    // when b lies below a; 0 for points closer than 1e-15.
    static float AngleTo(platform::Vector3 a, platform::Vector3 b);
    // Closer than the threshold (a distance equal to it is not).
    static bool Approximately(platform::Vector3 a, platform::Vector3 b, float threshold);
    // Rounded down, or with willRound to the nearest integer, halves to even.
    static Vector3Int ToInt(platform::Vector3 v, bool willRound = false);
    // |direction x (point - origin)|: the distance to the line for a unit direction.
    static float DistanceToLine(platform::Vector3 point, platform::Vector3 origin,
                                platform::Vector3 direction);
    static platform::Vector3 NearestPointOnLine(platform::Vector3 point, platform::Vector3 origin,
                                                platform::Vector3 direction);
    // One unit draw for the angle: (x + sin, y + cos) * radius around the centre.
    static platform::Vector3 GetRandomPositionOnCircle(platform::Vector3 center, float radius);
    // In front of the camera and inside its view (edges included); false without a camera.
    static bool IsVisibleToCamera(platform::Vector3 pos, const platform::Camera* camera);
    // Components drawn in [-1, 1] in order x, y (, z), then normalised.
    static platform::Vector2 RandomVector2();
    static platform::Vector3 RandomVector3();

    static float Dot(platform::Vector3 a, platform::Vector3 b);
    static platform::Vector3 Cross(platform::Vector3 a, platform::Vector3 b);
    // The unit vector, or zero for vectors no longer than 0.00001.
    static platform::Vector3 Normalized(platform::Vector3 v);
};

}  // namespace game

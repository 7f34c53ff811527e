// Position setters, hierarchy walks and visibility of transforms. Position means the
// world position unless marked local.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/math/pose.h"
#include "platform/core/math.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"

namespace platform {
class Camera;
}

namespace game {

class TransformExtensions {
  public:
    TransformExtensions() = delete;

    static void SetX(platform::Transform* t, float x);
    static void SetY(platform::Transform* t, float y);
    static void SetZ(platform::Transform* t, float z);
    static void SetXY(platform::Transform* t, platform::Vector2 xy) { SetXY(t, xy.x, xy.y); }
    static void SetXY(platform::Transform* t, float x, float y);
    static void SetXZ(platform::Transform* t, platform::Vector2 xz) { SetXZ(t, xz.x, xz.y); }
    static void SetXZ(platform::Transform* t, float x, float z);
    static void AddToPosition(platform::Transform* t, platform::Vector3 delta);

    static game::Pose Pose(const platform::Transform* t);
    static game::Pose LocalPose(const platform::Transform* t);
    // World position zero, local rotation none, local scale one.
    static void ResetTransformation(platform::Transform* t);
    // Moves the parent to the mean world position of its direct children; every child
    // keeps its world position and sibling order. Nothing happens without children.
    static void CenterOnChildren(platform::Transform* aParent);
    // "/Root/Child/Leaf"; empty for no transform.
    static std::string GetLongName(const platform::Transform* t);
    static std::vector<platform::Transform*> GetChildren(const platform::Transform* t);

    // Every component of type T on the active objects of the loaded scenes within the
    // distance (inclusive) of the transform, in search order.
    template <class T>
    static std::vector<T*> GetObjectsWithinProximity(const platform::Transform* t,
                                                     float proximity) {
        std::vector<T*> out;
        if (!t)
            return out;
        platform::Vector3 here = t->position();
        for (T* c : platform::FindObjectsOfType<T>())
            if (platform::Vector3::Distance(c->transform()->position(), here) <= proximity)
                out.push_back(c);
        return out;
    }

    // The layer of the root's object and of every descendant, active or not.
    static void SetLayer(platform::Transform* root, int layer);
    // False for no (or a destroyed) transform or camera.
    static bool IsVisibleToCamera(const platform::Transform* t, const platform::Camera* camera);
    static bool IsTemplate(const platform::Transform* t);
    // The position in the local space of the root canvas above the nearest canvas on the
    // object or its active parents; zero when there is none.
    static platform::Vector3 GetRootCanvasPosition(const platform::Transform* t);
};

}  // namespace game

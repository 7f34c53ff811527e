// Boxes and visibility of UI rectangles.
#pragma once

#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace platform {
class Camera;
class RectTransform;
class Transform;
}  // namespace platform

namespace game {

class UiRectExtensions {
  public:
    UiRectExtensions() = delete;

    // The smallest box in the target's local space holding the source's four world
    // corners; the zero box without a source (or target).
    static platform::Bounds TransformBoundsTo(const platform::RectTransform* source,
                                              const platform::Transform* target);
    // The world position with the rectangle's width and height.
    static platform::Rect SimpleRect(const platform::RectTransform* t);
    // Corners whose screen point lies in [0, width) x [0, height) of the screen (depth not
    // tested); 0 without a camera.
    static int CountCornersVisibleFrom(const platform::RectTransform* t,
                                       const platform::Camera* camera);
    static bool IsFullyVisibleFrom(const platform::RectTransform* t,
                                   const platform::Camera* camera);
    static bool IsVisibleFrom(const platform::RectTransform* t, const platform::Camera* camera);
};

}  // namespace game

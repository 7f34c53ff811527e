/*
 * Moves points between world, screen, viewport and canvas space for a given camera. A screen point
 * becomes a viewport point, then a pair of view angles, then a camera-local point at a depth, and
 * last a world point. The visibility tests are handed on to the transform and vector helpers.
 */
#include "game/foundation/extensions/camera_extensions.h"

#include <cmath>

#include "game/foundation/extensions/transform_extensions.h"
#include "game/foundation/math/vector3_extensions.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {

using platform::Vector2;
using platform::Vector3;

bool CameraExtensions::CanSee(const platform::Camera* camera, const platform::Transform* t) {
    return TransformExtensions::IsVisibleToCamera(t, camera);
}

bool CameraExtensions::CanSee(const platform::Camera* camera, Vector3 point) {
    return Vector3Extensions::IsVisibleToCamera(point, camera);
}

Vector3 CameraExtensions::WorldToScreenSpace(const platform::Camera* camera,
                                             const platform::Canvas* targetCanvas,
                                             Vector3 worldPoint) {
    if (!camera || !targetCanvas)
        return {};
    platform::RectTransform* rect = targetCanvas->rectTransform();
    if (!rect)
        return {};
    // The pixel is found first, then located in the canvas rectangle's own plane, and the canvas
    // transform takes that back to world space, so the result follows the canvas wherever it
    // stands.
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    Vector2 local;
    rect->ScreenPointToLocalPoint({screen.x, screen.y}, local);
    return rect->transform()->TransformPoint({local.x, local.y, 0});
}

Vector2 CameraExtensions::ViewportPointToAngle(const platform::Camera* camera, Vector2 viewport) {
    if (!camera)
        return {};
    float halfVertical = camera->fieldOfView() / 2 * platform::kDeg2Rad;
    // The aspect ratio scales tangents, not angles: 60 degrees high at aspect 2 gives 30 degrees
    // for the vertical half and atan(2 * 0.577) = 49.1 for the horizontal one, not 60.
    float halfHorizontal = std::atan(camera->aspect() * std::tan(halfVertical));
    // Viewport 0..1 becomes -1..1 around the centre: x = 1 gives the whole half-angle, 0.5 gives
    // 0.
    float ax = std::atan((viewport.x - 0.5f) * 2 * std::tan(halfHorizontal));
    float ay = std::atan((viewport.y - 0.5f) * 2 * std::tan(halfVertical));
    return {ax, ay};
}

Vector3 CameraExtensions::ViewportToWorldPlanePoint(const platform::Camera* camera, float zDepth,
                                                    Vector2 viewport) {
    if (!camera)
        return {};
    Vector2 angles = ViewportPointToAngle(camera, viewport);
    // zDepth is measured along the view axis, not along the ray, so all points of one depth share
    // a plane.
    Vector3 local{std::tan(angles.x) * zDepth, std::tan(angles.y) * zDepth, zDepth};
    return camera->transform()->TransformPoint(local);
}

Vector3 CameraExtensions::ScreenToWorldPlanePoint(const platform::Camera* camera, float zDepth,
                                                  Vector3 screen) {
    if (!camera)
        return {};  // no camera to place the point in front of
    // The main camera only interprets the pixel; the depth and the final position still belong to
    // the camera passed in.
    const platform::Camera* reader = platform::Camera::main();
    if (!reader)
        reader = camera;
    Vector3 viewport = reader->ScreenToViewportPoint(screen);
    return ViewportToWorldPlanePoint(camera, zDepth, {viewport.x, viewport.y});
}

float CameraExtensions::CameraToPointDepth(const platform::Camera* camera, Vector3 point) {
    return camera->transform()->InverseTransformPoint(point).z;
}

float CameraExtensions::AngleProportion(float angle, float proportion) {
    return std::atan(std::tan(angle * platform::kDeg2Rad) * proportion) * platform::kRad2Deg;
}

}  // namespace game

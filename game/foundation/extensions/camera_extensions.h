// Camera geometry: visibility, world points placed on a canvas, view angles of viewport
// points and points at a depth in front of the camera.
#pragma once

#include "platform/core/math.h"

namespace platform {
class Camera;
class Canvas;
class Transform;
}  // namespace platform

namespace game {

class CameraExtensions {
  public:
    CameraExtensions() = delete;

    static bool CanSee(const platform::Camera* camera, const platform::Transform* t);
    static bool CanSee(const platform::Camera* camera, platform::Vector3 point);
    // The world point as this camera sees it, placed on the canvas plane (z = 0 in the
    // canvas's space) and returned in world space. Zero without a camera or canvas.
    static platform::Vector3 WorldToScreenSpace(const platform::Camera* camera,
                                                const platform::Canvas* targetCanvas,
                                                platform::Vector3 worldPoint);
    // Horizontal and vertical angles (radians) of a viewport point from the view's axis.
    static platform::Vector2 ViewportPointToAngle(const platform::Camera* camera,
                                                  platform::Vector2 viewport);
    // The point of the view at zDepth in front of the camera, in world space.
    static platform::Vector3 ViewportToWorldPlanePoint(const platform::Camera* camera, float zDepth,
                                                       platform::Vector2 viewport);
    // The screen point read as a viewport point by the main camera (this camera when the
    // scene has none), then ViewportToWorldPlanePoint. Without a camera: the origin.
    static platform::Vector3 ScreenToWorldPlanePoint(const platform::Camera* camera, float zDepth,
                                                     platform::Vector3 screen);
    // The point's z in the camera's local space.
    static float CameraToPointDepth(const platform::Camera* camera, platform::Vector3 point);
    // atan(tan(angle) * proportion) in degrees: a half-angle seen through an aspect ratio.
    static float AngleProportion(float angle, float proportion);
};

}  // namespace game

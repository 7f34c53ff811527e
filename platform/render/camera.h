// A camera looking along +z from its object's position, turned with the object's z
// rotation. Orthographic by default (orthographicSize is half the view height in world
// units) or perspective (fieldOfView, vertical degrees). Coordinates:
//   world     the scene's units
//   viewport  0..1 across the camera's view, bottom-left origin; z = distance in front
//   screen    pixels of the whole target, bottom-left origin; z as viewport
// Base cameras render in depth order, each followed by the overlay cameras on its stack.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"

namespace platform {

class RenderService;

enum class CameraRenderType { Base, Overlay };
enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float f) { far_ = f; }

    // Width over height of the camera's pixel rectangle, unless set explicitly.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }

    // Normalised viewport rectangle on the target (0, 0, 1, 1: all of it).
    Rect rect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // Bit i set: draws objects of layer i.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    CameraRenderType renderType() const { return renderType_; }
    void SetRenderType(CameraRenderType t) { renderType_ = t; }
    // Overlay cameras drawn over this base camera, in order. The caller keeps it free of
    // duplicates; destroyed cameras are skipped.
    std::vector<Ref<Camera>>& cameraStack() { return stack_; }
    const std::vector<Ref<Camera>>& cameraStack() const { return stack_; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // World units per screen pixel at distance z in front (orthographic: any z).
    float WorldUnitsPerPixel(float z) const;

    // The first active and enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every active and enabled camera, in creation order.
    static std::vector<Camera*> allCameras();
    // The camera on the first (or, with last, the last) active object with that tag,
    // whether the camera component is enabled or not.
    static Camera* FindByTag(std::string_view tag, bool last = false);

  private:
    friend class RenderService;
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float aspect_ = 0;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.1f, 0.1f, 0.12f, 1};
    CameraRenderType renderType_ = CameraRenderType::Base;
    std::vector<Ref<Camera>> stack_;
    RenderService* service_ = nullptr;
    std::uint64_t seq_ = 0;
};

}  // namespace platform

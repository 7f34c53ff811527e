// The root of a UI tree: where it is drawn (over the screen, or through a camera), in
// which sorting layer and order, and how design units map to screen pixels. A nested
// canvas belongs to its parent's drawing unless it overrides the sorting.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/affine2d.h"
#include "platform/render/i_canvas_drawer.h"

namespace platform {

class Camera;
class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component, public ICanvasDrawer {
  public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    // The camera of a ScreenSpaceCamera canvas; without one it draws as an overlay.
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* c);

    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Design units to screen pixels; set by a CanvasScaler on the same object.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1.0f; }

    // The outermost canvas above this one (itself when it is the root). A switched-off
    // canvas still counts: it hides its subtree, nested canvases included.
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }
    // The canvas whose sorting this one draws with: itself when it is a root or overrides
    // the sorting, else that of its parent canvas.
    Canvas* sortingCanvas() const;
    // The parent canvas, or null for a root.
    Canvas* parentCanvas() const;

    RectTransform* rectTransform() const;
    // True when drawn through a camera (a ScreenSpaceCamera canvas with a live camera).
    bool UsesCamera() const;

    // A root canvas places itself over the screen: its rectangle is the screen in design
    // units, and its Transform maps them to pixels (overlay) or to the camera's view.
    void Refresh();
    // Screen pixels (origin bottom-left) to world space on the canvas plane, and back.
    // Only meaningful on a root canvas (nested canvases ask their root).
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // The map from a transform's local x, y to screen pixels through this root canvas.
    Affine2D LocalToScreen(const Transform* t) const;

    // --- drawn by the render service (a root, or a nested canvas with its own sorting) ---
    Camera* CanvasCamera() const override;
    int CanvasSortingLayerValue() const override;
    int CanvasSortingOrder() const override { return sortingOrder_; }
    bool IsCanvasVisible() const override;
    void DrawCanvas(RenderList& list, const RenderContext& ctx) override;

    // The screen in pixels, from the application's screen facts.
    static Vector2 ScreenSize();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace platform

// What the render service needs of a UI canvas: where and in which order to draw it,
// and a call that appends its triangles. Canvases register with RenderService.
#pragma once

#include "platform/render/render_context.h"

namespace platform {

class Camera;
class RenderList;

class ICanvasDrawer {
  public:
    virtual ~ICanvasDrawer() = default;
    // The camera whose pass draws the canvas (after that camera's world content);
    // nullptr: a screen-space overlay, drawn after every camera.
    virtual Camera* CanvasCamera() const = 0;
    virtual int CanvasSortingLayerValue() const = 0;
    virtual int CanvasSortingOrder() const = 0;
    // Active and enabled; a hidden canvas is skipped.
    virtual bool IsCanvasVisible() const = 0;
    virtual void DrawCanvas(RenderList& list, const RenderContext& ctx) = 0;
};

}  // namespace platform

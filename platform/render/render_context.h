// What a renderer or a canvas needs to put itself on screen during one pass: the
// camera of the pass (none for screen-space overlays), the target size in pixels and
// the camera's pixel rectangle.
#pragma once

#include "platform/core/math.h"
#include "platform/render/affine2d.h"
#include "platform/render/render_list.h"

namespace platform {

class Camera;

struct RenderContext {
    const Camera* camera = nullptr;  // nullptr: a screen-space overlay pass
    int screenWidth = 0;
    int screenHeight = 0;
    PixelRect viewport;  // the camera's pixel rectangle, or the whole screen
    // World x, y to screen pixels for an orthographic camera (identity without one);
    // perspective passes go through the camera for every point.
    Affine2D worldToScreen;
    bool perspective = false;

    // World point to screen pixels through the pass's camera (identity without one).
    Vector2 WorldToScreen(Vector3 world) const;
    // Screen pixels per world unit at the camera's focus (1 without a camera).
    float PixelsPerUnit() const;
};

}  // namespace platform

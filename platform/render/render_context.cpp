/*
 * Converts world points and lengths to screen pixels for one pass, asking the camera when it is
 * perspective and using the affine map otherwise.
 */
#include "platform/render/render_context.h"

#include "platform/render/camera.h"

namespace platform {

Vector2 RenderContext::WorldToScreen(Vector3 world) const {
    if (perspective && camera) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return worldToScreen.Apply({world.x, world.y});
}

float RenderContext::PixelsPerUnit() const {
    if (!camera)
        return 1;
    if (!perspective)
        return std::hypot(worldToScreen.a, worldToScreen.b);
    float units = camera->WorldUnitsPerPixel(10);
    // Units per pixel are inverted: 0.02 gives 50 pixels per unit.
    return units > 0 ? 1 / units : 1;
}

}  // namespace platform

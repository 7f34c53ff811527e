/*
 * Ties a mask's life to the UiSystem and measures its rectangle in screen pixels. With no canvas
 * above it, the world corners are returned unconverted.
 */
#include "platform/ui/rect_mask.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

void RectMask::Awake() {
    RectTransform::Of(gameObject());
    World::Current().Service<UiSystem>().Track(this);
}

// The service is looked up again and may be absent, in which case nothing needs untracking.
void RectMask::OnDestroy() {
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->Untrack(this);
}

Rect RectMask::ScreenRect() const {
    RectTransform* rt = RectTransform::Of(gameObject());
    Canvas* c = rt->canvas();
    auto corners = rt->WorldCorners();
    if (!c)
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    // Bounds of all four corners, so a rotated mask yields its enclosing upright box.
    Canvas* root = c->rootCanvas();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : corners) {
        Vector2 s = root->WorldToScreenPoint(p);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform

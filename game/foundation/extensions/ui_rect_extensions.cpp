/*
 * Both measurements here start from a rectangle's world corners. One folds them into a box in
 * another transform's local space, the other projects them through a camera and counts those that
 * land on the screen. The two visibility tests are thresholds on that count, so they share its
 * handling of null and of the screen's edges. Nothing is kept between calls.
 */
#include "game/foundation/extensions/ui_rect_extensions.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace game {

using platform::Vector3;

platform::Bounds UiRectExtensions::TransformBoundsTo(const platform::RectTransform* source,
                                                     const platform::Transform* target) {
    if (!source || !target)
        return {};
    // A target that has a RectTransform is synced before any point is converted, because each
    // conversion below goes through that target.
    if (auto* targetRect = target->gameObject()->GetComponent<platform::RectTransform>())
        targetRect->SyncChain();
    auto corners = source->WorldCorners();
    // Both limits start from a real corner, not from zero. With corners from x = 50 to 100, a zero
    // start would stretch the box to 0..100.
    Vector3 lo = target->InverseTransformPoint(corners[0]);
    Vector3 hi = lo;
    for (const auto& corner : corners) {
        Vector3 p = target->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    platform::Bounds box;
    box.SetMinMax(lo, hi);
    return box;
}

platform::Rect UiRectExtensions::SimpleRect(const platform::RectTransform* t) {
    // Requires a non-null t. The sync comes before the position and the rectangle are read.
    t->SyncChain();
    Vector3 p = t->transform()->position();
    platform::Rect r = t->rect();
    return {p.x, p.y, r.width, r.height};
}

int UiRectExtensions::CountCornersVisibleFrom(const platform::RectTransform* t,
                                              const platform::Camera* camera) {
    if (!t || !camera)
        return 0;
    const auto width = static_cast<float>(platform::Application::screenWidth());
    const auto height = static_cast<float>(platform::Application::screenHeight());
    int visible = 0;
    for (const auto& corner : t->WorldCorners()) {
        Vector3 s = camera->WorldToScreenPoint(corner);
        if (s.x >= 0 && s.x < width && s.y >= 0 && s.y < height)
            ++visible;
    }
    return visible;
}

bool UiRectExtensions::IsFullyVisibleFrom(const platform::RectTransform* t,
                                          const platform::Camera* camera) {
    // A null rectangle or camera counts 0, so it fails this test as well as IsVisibleFrom.
    return CountCornersVisibleFrom(t, camera) == 4;
}

bool UiRectExtensions::IsVisibleFrom(const platform::RectTransform* t,
                                     const platform::Camera* camera) {
    return CountCornersVisibleFrom(t, camera) > 0;
}

}  // namespace game

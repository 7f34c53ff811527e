/*
 * Turns distances into normalised scroll positions and uses them to centre an element. All boxes
 * are first brought into the viewport's space, so that content, target and view can be compared in
 * the same units. ScrollToCenter applies what GetScrollToCenter works out, which in turn calls
 * NormalizeScrollDistance once for each axis.
 */
#include "game/foundation/extensions/scroll_view_extensions.h"

#include <stdexcept>

#include "game/foundation/extensions/ui_rect_extensions.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace game {
namespace {

// Differences this small mean the content fits the view: there is nowhere to scroll.
constexpr float kNothingToScroll = 0.001f;

// The threshold also covers content smaller than the view, where the difference is negative, and
// keeps the division away from zero.
float Ratio(float distance, float scrollable) {
    return scrollable > kNothingToScroll ? distance / scrollable : 0.0f;
}

}  // namespace

float ScrollViewExtensions::NormalizeScrollDistance(const platform::ScrollRect* scroll, int axis,
                                                    float distance) {
    // The axis is checked first, so a wrong one throws before the scroll view is touched, and the
    // default case below can only mean axis 2.
    if (axis < 0 || axis > 2)
        throw std::out_of_range("NormalizeScrollDistance: the axis must be 0, 1 or 2");
    platform::RectTransform* view = scroll->viewport();
    platform::Bounds content =
        UiRectExtensions::TransformBoundsTo(scroll->content(), view->transform());
    platform::Rect viewRect = view->rect();
    switch (axis) {
        case 0:
            return Ratio(distance, content.size.x - viewRect.width);
        case 1:
            return Ratio(distance, content.size.y - viewRect.height);
        default:
            // The view rectangle has no depth to subtract, so the whole depth of the content
            // counts.
            return Ratio(distance, content.size.z);
    }
}

platform::Vector2 ScrollViewExtensions::GetScrollToCenter(const platform::ScrollRect* scroll,
                                                          const platform::RectTransform* target) {
    platform::RectTransform* view = scroll->viewport();
    platform::Bounds box = UiRectExtensions::TransformBoundsTo(target, view->transform());
    platform::Vector2 viewCentre = view->rect().center();
    // A target right of the view's centre gives a negative distance, and subtracting it raises the
    // position. With content 500 wide, a view of 100 and a target 200 to the right, the ratio is
    // -200 / 400 = -0.5, so position 0.2 becomes 0.7.
    float horizontal = scroll->horizontalNormalizedPosition() -
                       NormalizeScrollDistance(scroll, 0, viewCentre.x - box.center.x);
    float vertical = scroll->verticalNormalizedPosition() -
                     NormalizeScrollDistance(scroll, 1, viewCentre.y - box.center.y);
    // A target close to the content's edge cannot reach the centre; the clamp stops at the end of
    // the scroll range.
    return {platform::mathf::Clamp01(horizontal), platform::mathf::Clamp01(vertical)};
}

void ScrollViewExtensions::ScrollToCenter(platform::ScrollRect* scroll,
                                          const platform::RectTransform* target) {
    platform::Vector2 p = GetScrollToCenter(scroll, target);
    scroll->SetNormalizedPosition({platform::mathf::Clamp01(p.x), platform::mathf::Clamp01(p.y)});
}

}  // namespace game

// Scroll arithmetic: distances turned into normalised scroll positions, and centring an
// element of the content in the view.
#pragma once

#include "platform/core/math.h"

namespace platform {
class RectTransform;
class ScrollRect;
}  // namespace platform

namespace game {

class ScrollViewExtensions {
  public:
    ScrollViewExtensions() = delete;

    // A distance in view units as a change of the normalised position on the axis (0
    // horizontal, 1 vertical, 2 depth): distance / (content size - view size). Content no
    // larger than the view has nothing to scroll and gives 0. Another axis throws
    // std::out_of_range.
    static float NormalizeScrollDistance(const platform::ScrollRect* scroll, int axis,
                                         float distance);
    // The normalised (horizontal, vertical) position that puts the target's centre on the
    // view's centre, each clamped to [0, 1].
    static platform::Vector2 GetScrollToCenter(const platform::ScrollRect* scroll,
                                               const platform::RectTransform* target);
    // Jumps there at once, no animation.
    static void ScrollToCenter(platform::ScrollRect* scroll, const platform::RectTransform* target);
};

}  // namespace game

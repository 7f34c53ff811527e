/*
 * Tests two centre-based rectangles for overlap by comparing their edges.
 */
#include "game/foundation/math/rect_extensions.h"

namespace game {

bool RectExtensions::CollidesWith(const platform::Rect& r1, const platform::Rect& r2) {
    float left1 = r1.x - r1.width / 2, right1 = r1.x + r1.width / 2;
    float bottom1 = r1.y - r1.height / 2, top1 = r1.y + r1.height / 2;
    float left2 = r2.x - r2.width / 2, right2 = r2.x + r2.width / 2;
    float bottom2 = r2.y - r2.height / 2, top2 = r2.y + r2.height / 2;
    // They are apart if a gap separates them on either axis; the strict comparisons make shared
    // edges count as contact.
    return !(right1 < left2 || left1 > right2 || top1 < bottom2 || bottom1 > top2);
}

}  // namespace game

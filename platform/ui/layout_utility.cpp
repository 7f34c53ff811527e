/*
 * Answers what size an object wants on an axis by asking the enabled components on it that report
 * layout sizes. One shared search settles conflicts by priority, and the public functions choose
 * the property and the axis. A separate check tells whether an object is left out of its parent's
 * layout.
 */
#include "platform/ui/layout_utility.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/i_layout_element.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// The value of the highest-priority component with an opinion; ties take the largest.
template <class Get>
float Property(const RectTransform* rt, Get get, float fallback) {
    if (!rt)
        return fallback;
    float value = fallback;
    // Starts below ordinary priorities; `found` makes the first opinion count whatever its
    // priority.
    int best = -1000000;
    bool found = false;
    for (auto& c : rt->gameObject()->components()) {
        if (c->IsDestroyRequested() || !c->enabled())
            continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e)
            continue;
        int p = e->layoutPriority();
        if (found && p < best)
            continue;
        float v = get(*e);
        // A negative answer is skipped before it can claim the priority. With -1 at priority 1 and
        // 300 at priority 0 the result is 300, but with 100 at priority 1 it is 100.
        if (v < 0)
            continue;
        if (!found || p > best) {
            value = v;
            best = p;
            found = true;
        } else if (v > value) {
            // Reached only at equal priority, where the larger value wins.
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    float pref = axis == 0
                     ? Property(
                           rt, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // Preferred never falls below minimum: a minimum of 80 with a preferred 50 gives 80.
    return std::max(GetMinSize(rt, axis), pref);
}

// Zero, the result when no component has an opinion, means the object claims no spare room.
float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// One enabled LayoutElement that asks to be ignored is enough. Unlike the size queries, this needs
// a non-null argument.
bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    for (auto* le : rt->gameObject()->GetComponents<LayoutElement>())
        if (le->enabled() && le->ignoreLayout())
            return true;
    return false;
}

}  // namespace platform

/*
 * Runs one layout pass over the tree below a root. It copies the matching registry entries with
 * their depth and sorts them once for gathering sizes and once for setting rectangles. It then
 * walks both lists for each axis, so widths are final before any height is asked for.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/i_layout_controller.h"
#include "platform/ui/i_layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

struct Item {
    UiSystem::LayoutEntry entry;  // a copy: a callback may change the registry
    int depth;
};

// The enabled layout components at or below `root`, with their depth under it.
std::vector<Item> Gather(const UiSystem& ui, const Transform* root) {
    std::vector<Item> items;
    for (const auto& e : ui.layoutEntries()) {
        // A component waiting to be destroyed can still be registered, and is left out.
        if (e.component->IsDestroyRequested())
            continue;
        int depth = 0;
        const Transform* t = e.component->transform();
        // Climbs until it meets the root or runs out of parents. The root itself has depth 0, and
        // a null result means the component belongs to another tree.
        while (t && t != root) {
            t = t->parent();
            ++depth;
        }
        if (t)
            items.push_back({e, depth});
    }
    return items;
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root)
        return;
    // Without a world or a UI system there is nothing to lay out, so the call quietly does
    // nothing.
    World* world = World::TryCurrent();
    UiSystem* ui = world ? world->FindService<UiSystem>() : nullptr;
    if (!ui || ui->layoutEntries().empty())
        return;
    std::vector<Item> items = Gather(*ui, root->transform());
    if (items.empty())
        return;
    // Sizes are gathered children first; rectangles are set parents first, a fitter
    // before the group on its own object.
    std::vector<Item> up = items, down = items;
    // Deeper items come first, so a parent's totals are built from children that are already
    // calculated. The stable sort keeps registry order at equal depth.
    std::stable_sort(up.begin(), up.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    std::stable_sort(down.begin(), down.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth)
            return a.depth < b.depth;
        // At equal depth, entries that size their own object go first, so a group then divides the
        // final rectangle. The sequence number settles what is left.
        if (a.entry.self != b.entry.self)
            return a.entry.self;
        return a.entry.seq < b.entry.seq;
    });
    // The two axes cannot be merged: a height may depend on the width just set, as when a grid
    // decides how many cells fit across.
    for (int axis = 0; axis < 2; ++axis) {
        for (const Item& it : up) {
            // An entry may supply sizes, place things or do both, so each role is checked
            // separately.
            if (!it.entry.element)
                continue;
            if (axis == 0)
                it.entry.element->CalculateLayoutInputHorizontal();
            else
                it.entry.element->CalculateLayoutInputVertical();
        }
        for (const Item& it : down) {
            if (!it.entry.controller)
                continue;
            if (axis == 0)
                it.entry.controller->SetLayoutHorizontal();
            else
                it.entry.controller->SetLayoutVertical();
        }
    }
}

}  // namespace platform

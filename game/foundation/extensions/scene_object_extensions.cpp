/*
 * Measures the box around an object's renderers and scales the object to fit a target box. Both
 * public box methods run through Enclose and differ only in whether disabled renderers count;
 * scaling uses the visible box.
 */
#include "game/foundation/extensions/scene_object_extensions.h"

#include <algorithm>
#include <limits>

#include "platform/render/renderer.h"

namespace game {
namespace {

platform::Bounds Enclose(const platform::GameObject* go, bool enabledOnly) {
    platform::Bounds box;
    if (!go)
        return box;
    bool first = true;
    for (auto* r : go->GetComponentsInChildren<platform::Renderer>()) {
        if (enabledOnly && !r->enabled())
            continue;
        // The first box replaces the default one instead of being added to it; otherwise the zero
        // box at the origin would be part of every result.
        if (first) {
            box = r->bounds();
            first = false;
        }
        box.Encapsulate(r->bounds());
    }
    return box;
}

}  // namespace

platform::Bounds SceneObjectExtensions::GetVisibleBounds(const platform::GameObject* go) {
    return Enclose(go, true);
}

platform::Bounds SceneObjectExtensions::GetBounds(const platform::GameObject* go) {
    return Enclose(go, false);
}

void SceneObjectExtensions::ScaleToBounds(platform::GameObject* go,
                                          const platform::Bounds& targetBounds) {
    if (!go)
        return;
    platform::Vector3 visible = GetVisibleBounds(go).size;
    platform::Vector3 target = targetBounds.size;
    // Infinity marks that no axis has been used yet. A visible size of 2 x 4 x 0 and a target of 6
    // x 8 x 1 give ratios 3 and 2, z is skipped, and the factor is 2, so the object fits on both
    // axes and keeps its proportions.
    float factor = std::numeric_limits<float>::infinity();
    if (visible.x > 0)
        factor = std::min(factor, target.x / visible.x);
    if (visible.y > 0)
        factor = std::min(factor, target.y / visible.y);
    if (visible.z > 0)
        factor = std::min(factor, target.z / visible.z);
    if (factor == std::numeric_limits<float>::infinity())
        return;
    go->transform()->SetLocalScale(go->transform()->localScale() * factor);
}

bool SceneObjectExtensions::IsTemplate(const platform::GameObject* go) {
    return go->scene().buildIndex < 0;
}

}  // namespace game

/*
 * Works out how the groups on an object and its ancestors combine. The three static queries share
 * one upward walk and differ only in the callback: alpha multiplies through the whole walk, while
 * the two switches end it at the first group that refuses. With no groups, or a null object, the
 * result is full alpha and everything allowed.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace platform {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = mathf::Clamp01(a);
}

void CanvasGroup::Awake() {
    World::Current().Service<UiSystem>().Track(this);
}

void CanvasGroup::OnDestroy() {
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->Untrack(this);
}

namespace {
// Walks the groups from the object up, stopping after one that ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject* go, Fn&& fn) {
    World* world = World::TryCurrent();
    const UiSystem* ui = world ? world->FindService<UiSystem>() : nullptr;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        // Groups that have woken are known to the UI system; others are searched for.
        const UiSystem::UiNode* node = ui ? ui->NodeOf(t->gameObject()) : nullptr;
        std::vector<CanvasGroup*> found;
        if (!node)
            found = t->gameObject()->GetComponents<CanvasGroup>();
        const std::vector<CanvasGroup*>& groups = node ? node->groups : found;
        bool stop = false;
        for (auto* g : groups) {
            // A disabled group is skipped entirely, so its ignoreParentGroups does not end the
            // walk either.
            if (!g->enabled() || g->IsDestroyRequested())
                continue;
            if (!fn(*g))
                return;
            // The stop waits until the object's remaining groups have been visited: ignoring
            // parents does not exclude groups on the same object.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}
}  // namespace

// Two nested groups at 0.5 give 0.25; if the inner one ignores its parents, the result is 0.5.
float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        ok = g.interactable();
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        ok = g.blocksRaycasts();
        return ok;
    });
    return ok;
}

}  // namespace platform

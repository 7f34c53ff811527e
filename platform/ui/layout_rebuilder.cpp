#include "platform/ui/layout_rebuilder.h"

#include "platform/core/game_object.h"
#include "platform/ui/i_layout_controller.h"
#include "platform/ui/i_layout_element.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

bool Live(const Component* c) { return !c->IsDestroyRequested() && c->enabled(); }

void Calculate(Transform* t, int axis) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroyRequested()) return;
    for (auto* child : t->children()) Calculate(child, axis);
    for (auto& c : go->components()) {
        if (!Live(c.get())) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
            if (axis == 0)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
    }
}

void Control(Transform* t, int axis) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroyRequested()) return;
    // Self controllers first: a group lays out its children inside its fitted size.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& c : go->components()) {
            if (!Live(c.get())) continue;
            auto* ctrl = dynamic_cast<ILayoutController*>(c.get());
            if (!ctrl) continue;
            bool self = dynamic_cast<ILayoutSelfController*>(ctrl) != nullptr;
            if (self != (pass == 0)) continue;
            if (axis == 0)
                ctrl->SetLayoutHorizontal();
            else
                ctrl->SetLayoutVertical();
        }
    }
    for (auto* child : t->children()) Control(child, axis);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root) return;
    Transform* t = root->transform();
    Calculate(t, 0);
    Control(t, 0);
    Calculate(t, 1);
    Control(t, 1);
}

}  // namespace platform


/*
 * Registers the group with the UI system while it is enabled and gives derived groups the shared
 * work: collecting children, storing totals per axis and turning alignment into positions. The
 * child list is filled in the width step, which must come before any placing. Axis 0 is horizontal
 * and axis 1 vertical throughout.
 */
#include "platform/ui/layout_group.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

void LayoutGroup::Awake() {
    RectTransform::Of(gameObject());
}

void LayoutGroup::OnEnable() {
    // The group is passed three times because it is the component, the source of sizes and the
    // controller that places children.
    World::Current().Service<UiSystem>().AddLayout(this, this, this, false);
}

void LayoutGroup::OnDisable() {
    // The UI system may be absent here, and then there is nothing to unregister from.
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->RemoveLayout(this);
}

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt in each width step and kept for the height steps after it.
    children_.clear();
    for (auto* t : transform()->children()) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf() || go->IsDestroyRequested())
            continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt || LayoutUtility::IgnoresLayout(rt))
            continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // The anchors run in rows of three, so the remainder is the column and the quotient the row.
    // LowerCenter is 7, which gives 0.5 across and 1 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    Vector2 size = rectTransform()->rect().size();
    float available = axis == 0 ? size.x : size.y;
    // With 600 available, padding 10 and 20 and content of 320, the surplus is 250 and a centred
    // start is 10 + 125 = 135. Content that is too large makes the surplus negative, and centred
    // or far alignment then starts before the padding.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    Vector2 sd = child->sizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? sd.x : sd.y);
}

}  // namespace platform

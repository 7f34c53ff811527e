/*
 * Sizes and places children in a row or a column, one axis at a time. CalcAlongAxis() adds up what
 * the children ask for and stores the totals; SetChildrenAlongAxis() later compares those totals
 * with the real size and shares out the difference. The totals for an axis must therefore be
 * calculated before its children are placed, and with the same settings.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control,
                                                    bool expand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child the group does not control keeps its own size, so minimum and preferred are equal
    // and it asks for no spare room.
    if (!control) {
        Vector2 sd = child->sizeDelta();
        min = preferred = axis == 0 ? sd.x : sd.y;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives every child a weight of at least 1; larger weights are kept.
    if (expand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True on the axis across the row or column: axis 1 for a row, axis 0 for a column. There the
    // largest child counts, not the sum.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    for (auto* child : kids) {
        float mn, pr, fl;
        GetChildSizes(child, axis, control, expand, mn, pr, fl);
        if (alongOtherAxis) {
            totalMin = std::max(mn + pad, totalMin);
            totalPreferred = std::max(pr + pad, totalPreferred);
            totalFlexible = std::max(fl, totalFlexible);
        } else {
            totalMin += mn + spacing_;
            totalPreferred += pr + spacing_;
            totalFlexible += fl;
        }
    }
    // The loop added a gap after each child, but there is none after the last.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Vector2 rs = rectTransform()->rect().size();
    float size = axis == 0 ? rs.x : rs.y;
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    if (alongOtherAxis) {
        float inner = size - pad;
        for (auto* child : kids) {
            float mn, pr, fl;
            GetChildSizes(child, axis, control, expand, mn, pr, fl);
            // With size 200, padding 20 and a child of minimum 30 and preferred 80, the slot is
            // 80; if the child is flexible it fills the inner 180. The minimum wins even when it
            // does not fit.
            float required = std::clamp(inner, mn, std::max(mn, fl > 0 ? size : pr));
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                Vector2 sd = child->sizeDelta();
                float own = axis == 0 ? sd.x : sd.y;
                // The child keeps its size and is aligned within its slot: 80 in a slot of 180,
                // centred at 0.5, is shifted by 50.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the whole block is shifted by the alignment. Otherwise the surplus
        // is split by weight: 100 spare over a total weight of 2 gives 50 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Between the minimum and preferred totals the children shrink together: totals of 100 and 200
    // in a size of 150 put each child halfway. Equal totals skip the division by zero.
    float lerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        lerp = mathf::Clamp01((size - GetTotalMinSize(axis)) /
                              (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (auto* child : kids) {
        float mn, pr, fl;
        GetChildSizes(child, axis, control, expand, mn, pr, fl);
        float childSize = mathf::LerpUnclamped(mn, pr, lerp) + fl * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            Vector2 sd = child->sizeDelta();
            float own = axis == 0 ? sd.x : sd.y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace platform

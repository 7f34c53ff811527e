// Base of the layout groups: places the active children of its rectangle (those not
// ignoring the layout) and reports the size they need.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/ui/i_layout_controller.h"
#include "platform/ui/i_layout_element.h"
#include "platform/ui/rect_offset.h"

namespace platform {

class RectTransform;

// The order is relied on: GetAlignmentOnAxis takes row and column from the numeric value, so
// entries must stay in rows of three, left to right and top to bottom.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A derived group reports its needs through SetLayoutInputForAxis and places children with
// SetChildAlongAxis; the size getters here just return the stored totals.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // Refills the child list. An override has to call this version too, or rectChildren() keeps
    // the children of an earlier pass.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // The pointers are not owned and reflect the last width step, so a child added since then is
    // not in the list.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    RectTransform* rectTransform() const;
    // Stores the three totals that the getters report: axis 0 feeds the widths and axis 1 the
    // heights.
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // The space passed in excludes padding, which is added inside; the result includes the left or
    // top padding.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left and places it `pos` in from that corner.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    // Moves the child and keeps its current size by passing on its sizeDelta.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

  private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    // Index 0 is width and index 1 is height; a group that has not been calculated reports zero.
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace platform

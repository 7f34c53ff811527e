// Lays its children out top to bottom.
#pragma once

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace platform {

// Forwards each layout pass to the inherited helpers, with axis 0 for horizontal, 1 for vertical,
// and true for both.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    // This override hides LayoutGroup's own step, so it is called explicitly, before measuring.
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace platform

// Lays its children out left to right.
#pragma once

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace platform {

// Fixes the shared row-or-column code to a row: children follow one another along axis 0 and lie
// side by side on axis 1, where the largest child decides the size.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace platform

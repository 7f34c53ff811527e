// Shared work of the horizontal and vertical layout groups: children in a row or a
// column, with spacing, optionally sized by the group and stretched to fill it.
#pragma once

#include "platform/ui/layout_group.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childControlWidth() const { return controlWidth_; }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlWidth(bool v) { controlWidth_ = v; }
    void SetChildControlHeight(bool v) { controlHeight_ = v; }
    bool childForceExpandWidth() const { return expandWidth_; }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandWidth(bool v) { expandWidth_ = v; }
    void SetChildForceExpandHeight(bool v) { expandHeight_ = v; }

  protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min,
                       float& preferred, float& flexible) const;
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

}  // namespace platform

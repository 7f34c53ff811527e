// Reads the layout sizes of an element from every size-giving component on its object.
#pragma once

namespace platform {

class RectTransform;

class LayoutUtility {
  public:
    // axis 0: width, 1: height.
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);  // at least the minimum
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    static bool IgnoresLayout(const RectTransform* rt);
};

}  // namespace platform

// What an element tells the layout about its size: a minimum, a preferred size and a
// share of spare room, per axis (negative: no opinion). The highest priority wins.
#pragma once

namespace platform {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called children first, width before height (a text's height depends on its width).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace platform

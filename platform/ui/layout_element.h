// Overrides the sizes the layout would take from an element's content, or keeps the
// element out of its parent's layout altogether.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/i_layout_element.h"

namespace platform {

// Supplies fixed sizes that LayoutUtility weighs against those of the other components on the same
// object. A negative value means no opinion and lets the others decide, while zero is a real
// answer.
class LayoutElement : public Component, public ILayoutElement {
  public:
    bool ignoreLayout() const { return ignoreLayout_; }
    // The setters only store the value; a layout pass has to run before it shows.
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    void SetMinWidth(float v) { minWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    void SetLayoutPriority(int p) { priority_ = p; }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority_; }

  private:
    bool ignoreLayout_ = false;
    // The -1 defaults leave each size undecided until it is set, so a preferred height can be
    // given without touching the width.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // The highest priority with an opinion wins, and equal priorities take the largest value.
    int priority_ = 1;
};

}  // namespace platform

// Sizes its own rectangle to what its content asks for (a layout group's or a text's
// minimum or preferred size), per axis.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/i_layout_controller.h"

namespace platform {

class ContentSizeFitter : public Component, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    FitMode verticalFit() const { return vertical_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace platform

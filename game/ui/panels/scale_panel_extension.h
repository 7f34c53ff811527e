// Scales its object up to appearScale when the panel appears and down to
// disappearScale when it disappears.
#pragma once

#include "game/ui/panels/base_panel_extension.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace game {

// The public fields are the authored values; the overrides below hand the timings to the base
// class.
class ScalePanelExtension : public BasePanelExtension {
  public:
    float appearDelay = 0;
    float disappearDelay = 0;
    float appearDuration = 0.25f;
    float disappearDuration = 0.25f;
    platform::Ease appearEase = platform::Ease::Linear;
    platform::Ease disappearEase = platform::Ease::Linear;
    // The two ends of the tween. With the defaults, appearing takes the object from {0, 0, 0} to
    // {1, 1, 1} in 0.25 s at an even speed.
    platform::Vector3 appearScale{1, 1, 1};
    platform::Vector3 disappearScale{0, 0, 0};
    // Picks the start value only: false starts the object at disappearScale. Later transitions do
    // not read it.
    bool isVisibleAtStart = false;

    float AppearDelay() const override { return appearDelay; }
    float DisappearDelay() const override { return disappearDelay; }
    float AppearDuration() const override { return appearDuration; }
    float DisappearDuration() const override { return disappearDuration; }

  protected:
    void ApplyStartValue() override;
    float BuildTransition(const platform::Sequence& sequence, bool appearing,
                          float duration) override;
};

}  // namespace game

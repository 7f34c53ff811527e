// Grows the rectangle of its object to a square of appearSize when the panel appears
// and shrinks it to disappearSize when it disappears.
#pragma once

#include "game/ui/panels/base_panel_extension.h"
#include "platform/tween/ease.h"

namespace game {

class RectSizePanelExtension : public BasePanelExtension {
  public:
    float appearDelay = 0;
    float disappearDelay = 0;
    float appearDuration = 0.25f;
    float disappearDuration = 0.25f;
    platform::Ease appearEase = platform::Ease::Linear;
    platform::Ease disappearEase = platform::Ease::Linear;
    float appearSize = 512;
    float disappearSize = 0;
    bool isActiveAtStart = false;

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

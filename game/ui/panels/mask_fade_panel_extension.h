// The loading screen's mask: a ring that settles in while the background fades up, and
// on leaving swells past the screen edges to uncover the game. Its timeline is fixed;
// the delays and durations it is given are not used.
#pragma once

#include "game/ui/panels/base_panel_extension.h"
#include "platform/core/object.h"

namespace platform {
class Image;
}

namespace game {

class MaskFadePanelExtension : public BasePanelExtension {
  public:
    // The transitions end this long after they start.
    static constexpr float kAppearLength = 0.55f;
    static constexpr float kDisappearLength = 0.9f;

    platform::Ref<platform::Image> loadingImage;
    platform::Ref<platform::Image> coloredLoadingImage;
    platform::Ref<platform::Image> backgroundImage;
    float appearDelay = 0;
    float disappearDelay = 0.3f;
    float appearDuration = 0.75f;
    float disappearDuration = 1;

    float AppearDelay() const override { return appearDelay; }
    float DisappearDelay() const override { return disappearDelay; }
    float AppearDuration() const override { return appearDuration; }
    float DisappearDuration() const override { return disappearDuration; }

    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;

  protected:
    void ApplyStartValue() override;
    float BuildTransition(const platform::Sequence& sequence, bool appearing,
                          float duration) override;
};

}  // namespace game

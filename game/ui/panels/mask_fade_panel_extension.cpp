/*
 * Plays a fixed timeline of scale and alpha tweens on up to three images; an image that is not set
 * is skipped. Both entry points drop the times they are given and pass zeros on to Transition.
 * BuildTransition places each tween at its own second of the sequence, so tweens overlap freely,
 * and returns the total length.
 */
#include "game/ui/panels/mask_fade_panel_extension.h"

#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void MaskFadePanelExtension::Appear(std::optional<float>, std::optional<float>) {
    Transition(true, 0, 0);
}

void MaskFadePanelExtension::Disappear(std::optional<float>, std::optional<float>) {
    Transition(false, 0, 0);
}

// Puts both ring images at scale 1, the size an appear ends on. Alphas are not touched here.
void MaskFadePanelExtension::ApplyStartValue() {
    if (platform::Image* image = loadingImage.Get())
        image->transform()->SetLocalScale({1, 1, 1});
    if (platform::Image* image = coloredLoadingImage.Get())
        image->transform()->SetLocalScale({1, 1, 1});
    if (platform::RectTransform* rect = PanelRect())
        rect->SetAnchoredPosition({0, 0});
}

float MaskFadePanelExtension::BuildTransition(const platform::Sequence& sequence, bool appearing,
                                              float /*duration*/) {
    platform::InstanceId id = InstanceID();
    auto scale = [&](const platform::Ref<platform::Image>& image, float at, float length, float to,
                     platform::Ease ease) {
        if (platform::Image* i = image.Get())
            sequence.Insert(
                at, platform::TweenScale(i->transform(), platform::Vector3{to, to, to}, length)
                        .SetEase(ease)
                        .SetId(id));
    };
    auto alpha = [&](const platform::Ref<platform::Image>& image, float at, float length,
                     float to) {
        if (platform::Image* i = image.Get())
            sequence.Insert(at, platform::TweenAlpha(i, to, length).SetId(id));
    };
    if (appearing) {
        scale(loadingImage, 0, 0.4f, 1, platform::Ease::OutSine);
        scale(coloredLoadingImage, 0, 0.4f, 1, platform::Ease::OutSine);
        alpha(backgroundImage, 0, 0.2f, 1);
        // The last tween to end: 0.3 + 0.25 = 0.55 s, the value of kAppearLength. Change one and
        // the other must follow.
        alpha(coloredLoadingImage, 0.3f, 0.25f, 1);
        return kAppearLength;
    }
    // The swelling runs from 0.2 to 0.8 s. The coloured image has faded out by 0.55 s, so the
    // plain one finishes the growth alone.
    scale(loadingImage, 0.2f, 0.6f, 40, platform::Ease::InSine);
    scale(coloredLoadingImage, 0.2f, 0.6f, 40, platform::Ease::InSine);
    alpha(coloredLoadingImage, 0.3f, 0.25f, 0);
    // Ends last, at 0.7 + 0.2 = 0.9 s, which kDisappearLength must match.
    alpha(backgroundImage, 0.7f, 0.2f, 0);
    return kDisappearLength;
}

}  // namespace game

/*
 * Shows a text hint that pops in and out by scaling instead of fading, with no hand motion.
 * PreAppear and PreDisappear call BasePanel directly and so bypass the hand's fade and loop. The
 * scale tweens have the transform as their target, so a new one first stops the old. The position
 * can follow an anchor, which is read again on each Reposition.
 */
#include "game/ui/tutorial/text_tutorial.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

platform::Vector2 LocalXY(const platform::RectTransform* rect) {
    platform::Vector3 p = rect->transform()->localPosition();
    return {p.x, p.y};
}

}  // namespace

// Does not call the base version: the repeat type, the loop delay and the order flag keep their
// values.
void TextTutorialBase::SetDefaults() {
    rotation = 0;
    duration = 0.15f;
    scale = 1;
    text.clear();
    ease = platform::Ease::OutBack;
    textOffset = {0, 0};
    appearPositions = {{0, 0}};
}

void TextTutorialBase::PreAppear() {
    BasePanel::PreAppear();
    if (platform::Image* bubble = textArea.Get())
        bubble->transform()->SetLocalRotation(rotation);
    if (platform::RectTransform* rect = SelfRect())
        rect->SetAnchoredPosition(AppearPosition());
    platform::Tweens::KillTarget(*transform());
    // Must be set before the tween below, which grows the hint from this scale.
    transform()->SetLocalScale({0, 0, 1});
    platform::TweenScale(transform(), scale, duration).SetEase(ease).SetTarget(transform());
    if (!textArea)
        return;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        platform::Log::Warning("Text is null!");
        ShowBubble(false);
    } else {
        SetText(text, false);
    }
}

void TextTutorialBase::PreDisappear() {
    BasePanel::PreDisappear();
    platform::Tweens::KillTarget(*transform());
    // The hint may be destroyed before the tween ends, so the callback tests the Ref first.
    platform::Ref<TextTutorialBase> self(this);
    platform::TweenScale(transform(), 0, duration)
        .SetEase(platform::Ease::InBack)
        .SetTarget(transform())
        .OnComplete([self] {
            if (TextTutorialBase* hint = self.Get()) {
                hint->SetDefaults();
                platform::Destroy(hint->gameObject());
            }
        });
}

void TextTutorialBase::SetAnchor(platform::RectTransform* anchor) {
    // A null anchor leaves the earlier anchor and position in force.
    if (!anchor)
        return;
    anchorRT = anchor;
    SetAppearPosition(LocalXY(anchor));
}

void TextTutorialBase::Reposition() {
    platform::RectTransform* anchor = anchorRT.Get();
    if (!anchor)
        return;
    // The list now holds a single position, so AppearPosition returns it in either mode.
    SetAppearPosition(LocalXY(anchor));
    if (platform::RectTransform* rect = SelfRect())
        rect->SetAnchoredPosition(AppearPosition());
}

}  // namespace game

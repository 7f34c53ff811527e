/*
 * Drives a badge through its whole life with one tween sequence. Preparing to appear builds the
 * sequence, its completion hides the badge, and hiding destroys the object. The sequence is tagged
 * with the content transform, which is how the pool hooks and the destroy hook can stop it.
 * Setters take effect only if called before the badge appears, because the values are read while
 * the sequence is built.
 */
#include "game/gameplay/feedback/base_feedback.h"

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

// Virtual, so the calls from Initialize, OnSpawn and OnDespawn also reset what subclasses add. The
// zero scale is the starting point of the pop-in.
void BaseFeedback::SetDefaults() {
    duration = 0.25f;
    scale = 1;
    rotationAngle = 30;
    rotationRepeat = 5;
    appearPosition = {0, 0};
    disappearPosition = {0, 50};
    hasFadeOnDisappear = true;
    if (auto* group = CanvasGroup())
        group->SetAlpha(1);
    if (auto* c = content.Get())
        c->SetLocalScale({0, 0, 0});
}

void BaseFeedback::OnSpawn() {
    KillContentTweens();
    SetDefaults();
}

void BaseFeedback::OnDespawn() {
    KillContentTweens();
    SetDefaults();
}

void BaseFeedback::Initialize() {
    BasePanel::Initialize();
    SetDefaults();
}

void BaseFeedback::OnDestroy() {
    BasePanel::OnDestroy();
    KillContentTweens();
}

void BaseFeedback::KillContentTweens() {
    if (auto* c = content.Get())
        platform::Tweens::Kill(c);
}

void BaseFeedback::PreAppear() {
    auto* c = content.Get();
    if (!c)
        return;
    KillContentTweens();
    // The integer range excludes its upper end, so this draws 0 or 1. The flipped sign is kept in
    // the field, where callers can read it after the badge appears.
    if (platform::Random::Range(0, 2) == 1)
        rotationAngle = -rotationAngle;
    platform::RectTransform::Of(gameObject())->SetAnchoredPosition(appearPosition);

    const float d = duration;
    const float a = rotationAngle;
    platform::Sequence sequence = platform::Tweens::NewSequence(*this).SetId(c);
    sequence.Append(platform::TweenScale(c, scale, 0.25f).SetEase(platform::Ease::OutBack));
    sequence.Join(platform::TweenLocalRotation(c, a, d / 2)
                      .SetDelay(0.1f)
                      .SetEase(platform::Ease::InOutSine));
    // Starts at 0.25 s, after the pop-in. With the defaults it runs 5 x 0.25 s and ends at 1.5 s;
    // an odd loop count finishes at -a.
    sequence.Append(platform::TweenLocalRotation(c, -a, d)
                        .SetLoops(rotationRepeat, platform::LoopType::Yoyo)
                        .SetEase(platform::Ease::InOutSine));
    // The fade joins the wobble's start and takes 0.5 s, so by default the badge is invisible from
    // 0.75 s but lives until 1.5 s. The other ending adds 0.125 s and 0.25 s, giving 1.875 s.
    if (hasFadeOnDisappear) {
        auto* rect = platform::RectTransform::Of(c->gameObject());
        sequence.Join(platform::TweenAnchoredPosition(rect, disappearPosition, 0.5f)
                          .SetEase(platform::Ease::OutSine));
        if (auto* group = CanvasGroup())
            sequence.Join(platform::TweenAlpha(group, 0, 0.5f));
    } else {
        sequence.Append(
            platform::TweenLocalRotation(c, 0, d / 2).SetEase(platform::Ease::InOutSine));
        sequence.Append(platform::TweenScale(c, 0, 0.25f).SetEase(platform::Ease::InBack));
    }
    // The reference reads as null once the badge is destroyed, so a late completion does nothing.
    platform::Ref<BaseFeedback> self(this);
    sequence.OnComplete([self] {
        if (auto* feedback = self.Get())
            feedback->Disappear();
    });
}

void BaseFeedback::PostDisappear() {
    platform::Destroy(gameObject());
}

}  // namespace game

/*
 * Plays an endless scale punch on its own transform, tied to the component's enabled state:
 * enabling starts it if workOnEnable is set, disabling or destroying ends it. Play calls Kill
 * before it builds a new sequence, so _animation is the only loop scaling the button.
 */
#include "game/meta/feature_buttons/button_tween_animation.h"

#include "platform/core/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ButtonTweenAnimation::OnEnable() {
    if (workOnEnable)
        Play();
}

void ButtonTweenAnimation::OnDisable() {
    Kill();
}

void ButtonTweenAnimation::OnDestroy() {
    Kill();
}

void ButtonTweenAnimation::Play() {
    Kill();
    platform::Transform* target = transform();
    const platform::Vector3 punch{kPunch, kPunch, kPunch};
    _animation = platform::Tweens::NewSequence(*this);
    _animation.AppendInterval(kLeadingWait);
    _animation.Append(
        platform::TweenPunchScale(target, punch, kPunchSeconds, kVibrato, kElasticity));
    _animation.Append(
        platform::TweenPunchScale(target, punch, kPunchSeconds, kVibrato, kElasticity));
    _animation.SetEase(platform::Ease::OutBack);
    // One round is the 0.5 second wait plus two punches of 0.5, so the loop starts over every 1.5
    // seconds.
    _animation.SetLoops(-1);
}

void ButtonTweenAnimation::Kill() {
    if (_animation.IsActive()) {
        _animation.Kill();
        // A punch stopped half-way would leave the button swollen.
        transform()->SetLocalScale({1, 1, 1});
    }
    _animation = {};
}

}  // namespace game

/*
 * Polls the watched skip button every frame and switches a looping scale pulse on its own
 * transform only when the button's active state changes, so a running pulse is not restarted each
 * frame.
 */
#include "game/menus/home/play_button_handler.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void PlayButtonHandler::Update() {
    platform::GameObject* skip = skipButton.Get();
    const bool shown = skip && skip->activeSelf();
    // observed starts false, so the first Update acts even when shown equals skipShown's default.
    if (observed && shown == skipShown)
        return;
    observed = true;
    skipShown = shown;
    if (shown)
        StopButtonAnimation();
    else
        StartButtonAnimation(1.2f);
}

void PlayButtonHandler::StartButtonAnimation(float scale) {
    StopButtonAnimation();
    seq = platform::Tweens::NewSequence(*this);
    seq.SetId(transform());
    seq.AppendInterval(2.0f);
    // Four yoyo legs end at the starting scale: 1, 1.2, 1, 1.2, 1.
    seq.Append(
        platform::TweenScale(transform(), scale, 0.06f).SetLoops(4, platform::LoopType::Yoyo));
    seq.AppendInterval(1.0f);
    seq.SetLoops(-1);
}

void PlayButtonHandler::StopButtonAnimation() {
    if (seq.IsActive())
        seq.Kill(true);
}

void PlayButtonHandler::OnDestroy() {
    StopButtonAnimation();
}

}  // namespace game

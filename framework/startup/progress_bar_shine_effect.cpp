/*
 * Moves a rectangle from start to end over traverseDuration, waits loopDelay and begins again.
 * Awake looks up the rectangle that the routine launched in Start then moves.
 */
#include "framework/startup/progress_bar_shine_effect.h"

#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace framework {

void ProgressBarShineEffect::Awake() {
    shineRect_ = platform::RectTransform::Of(gameObject());
}

void ProgressBarShineEffect::Start() {
    platform::Routines::Start(this, Sweep());
}

platform::Routine ProgressBarShineEffect::Sweep() {
    platform::RectTransform* rect = shineRect_.Get();
    if (!rect)
        co_return;
    // The height is read once and written back each frame, so the sweep is purely horizontal.
    const float y = rect->anchoredPosition().y;
    float timer = 0;
    while (true) {
        timer += platform::Time::deltaTime();
        // Clamping lands an overshooting frame exactly on end; halfway, 0.375 of 0.75 s gives t =
        // 0.5 and x = 0.
        float t = traverseDuration > 0 ? platform::mathf::Clamp01(timer / traverseDuration) : 1;
        rect->SetAnchoredPosition({start + (end - start) * t, y});
        co_await platform::Tasks::NextFrame();
        if (timer >= traverseDuration) {
            timer = 0;
            co_await platform::Tasks::Delay(loopDelay);
        }
    }
}

}  // namespace framework

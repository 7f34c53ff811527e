/*
 * Animates an image's fill towards a target that UpdateProgress works out from a progress value
 * and a part of the bar. Each update stops the running Fill routine and starts another, which
 * begins at the fill the image shows at that moment, so the bar does not jump.
 */
#include "framework/startup/progress_bar.h"

#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace framework {

void ProgressBar::Awake() {
    if (platform::Image* image = filler.Get())
        image->SetFillAmount(0);
}

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
    float p = platform::mathf::Clamp01(percentage);
    // Progress 0.5 on the part 0.2 to 0.6 gives 0.2 + 0.4 * 0.5 = 0.4.
    currentFillAmount_ = platform::mathf::Clamp01(begin + (end - begin) * p);
    // Two routines alive together would both write the fill.
    fillRoutine_.Stop();
    fillRoutine_ = platform::Routines::Start(this, Fill());
}

platform::Routine ProgressBar::Fill() {
    platform::Ref<platform::Image> image = filler;
    if (!image)
        co_return;
    const float initial = image->fillAmount();
    float timer = 0;
    while (timer <= fillDuration) {
        float t = fillDuration > 0 ? platform::mathf::Clamp01(timer / fillDuration) : 1;
        image->SetFillAmount(initial + t * (currentFillAmount_ - initial));
        co_await platform::Tasks::NextFrame();
        // The image may have been destroyed during the wait, so the reference is checked again.
        if (!image)
            co_return;
        timer += platform::Time::deltaTime();
    }
    // The last pass usually stops short: with 0.2 s, a timer of 0.19 gives t = 0.95 and the next
    // frame leaves the loop.
    image->SetFillAmount(currentFillAmount_);
}

}  // namespace framework

/*
 * Takes a popup from injection through its appear animation to its destruction. Show starts two
 * independent routines, one for the scale and one for the background's alpha, and each advances
 * once a frame until its own duration has run out. Show has to come before Start: it takes the
 * background's current alpha as the fade's target, and Start then sets that alpha to 0.
 */
#include "framework/popups/kesto_popup.h"

#include <cmath>

#include "framework/logging/kesto_log.h"
#include "framework/popups/kesto_popup_on_close_signal.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/image.h"

namespace framework {
namespace {

constexpr std::string_view TAG = "KestoPopup";

}  // namespace

void KestoPopup::Construct(std::shared_ptr<platform::SignalBus> signalBus) {
    signalBus_ = std::move(signalBus);
    // Declaring twice does nothing; a popup must be able to announce its close even when
    // the bus came without the framework's declarations.
    if (signalBus_)
        signalBus_->DeclareSignal<KestoPopupOnCloseSignal>();
}

void KestoPopup::Inject(platform::Container& container) {
    Construct(container.Resolve<platform::SignalBus>());
}

void KestoPopup::Start() {
    if (!popupContent)
        popupContent = gameObject();
    if (platform::Image* image = background.Get())
        image->SetAlpha(0);
    Init();
}

void KestoPopup::Show(float animationDuration) {
    if (!popupContent)
        popupContent = gameObject();
    platform::Transform* content = popupContent->transform();
    content->SetLocalScale({0.001f, 0.001f, 0.001f});
    platform::Routines::Start(this, ScaleRoutine(content, {0, 0, 0}, {1, 1, 1}, animationDuration));
    if (platform::Image* image = background.Get()) {
        // Read before the next call zeroes the alpha; read after it, the fade would run from 0 to
        // 0.
        float target = image->alpha();
        OnFadeUpdate(0);
        platform::Routines::Start(this, FadeRoutine(0, target, kBackgroundFadeDuration));
    }
}

void KestoPopup::Close() {
    if (signalBus_) {
        // Fired while the popup still exists, so that subscribers can read it through the pointer
        // in the signal.
        signalBus_->Fire(KestoPopupOnCloseSignal(this));
    } else {
        KestoLog::LogW(TAG, "The popup closes without a signal bus; nobody is told");
    }
    platform::Routines::StopAll(this);
    platform::World::Current().DestroyImmediate(gameObject());
}

float KestoPopup::EaseOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * 1.5707964f) + start;
}

float KestoPopup::EaseOutBack(float start, float end, float value) {
    float v = value - 1;
    return (end - start) * (v * v * (2.70158f * v + 1.70158f) + 1) + start;
}

void KestoPopup::OnFadeUpdate(float newAlpha) {
    if (platform::Image* image = background.Get())
        image->SetAlpha(newAlpha);
}

platform::Routine KestoPopup::ScaleRoutine(platform::Ref<platform::Transform> target,
                                           platform::Vector3 from, platform::Vector3 to,
                                           float duration) {
    if (target)
        target->SetLocalScale(from);
    float timer = 0;
    while (true) {
        // Looked up again on every pass, because the target can be destroyed while the routine
        // waits for the next frame.
        platform::Transform* t = target.Get();
        if (!t)
            co_return;
        // Tested before the division, so a duration of 0 goes straight to the end value.
        if (timer >= duration) {
            t->SetLocalScale(to);
            co_return;
        }
        timer += platform::Time::deltaTime();
        // Not clamped: the overshoot past 1 is the point of the ease.
        float e = EaseOutBack(0, 1, timer / duration);
        t->SetLocalScale(from + (to - from) * e);
        co_await platform::Tasks::NextFrame();
    }
}

platform::Routine KestoPopup::FadeRoutine(float from, float to, float duration) {
    float timer = 0;
    while (true) {
        if (timer >= duration) {
            OnFadeUpdate(to);
            co_return;
        }
        timer += platform::Time::deltaTime();
        float s = EaseOutSine(0, 1, timer / duration);
        // A long frame can carry the sine past its peak: 0.5 s into a 0.2 s fade gives sin(2.5 *
        // pi / 2), about -0.707, which is held at 0 until the next pass writes the end value.
        s = s < 0 ? 0 : (s > 1 ? 1 : s);
        OnFadeUpdate(from + (to - from) * s);
        co_await platform::Tasks::NextFrame();
    }
}

}  // namespace framework

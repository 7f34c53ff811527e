/*
 * Decides which spin buttons the popup offers by polling the stored time. While time is left, the
 * rewarded button and the timer show; once it has passed, the normal button and the lever take
 * over. OnPopupSpin clears the controls away and OnSpinComplete brings them back with a new
 * interval, while the countdown routine keeps running in between and holds back its own change
 * until the machine stops.
 */
#include "game/meta/freespin/freespin_button_handler_popup.h"

#include <fmt/format.h>

#include "game/meta/freespin/free_spin_clock.h"
#include "game/meta/wheels/slot_machine_handler.h"
#include "game/ui/buttons/base_button.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void FreespinButtonHandlerPopup::Start() {
    CheckKey();
}

// Sets everything without animation, so the popup opens already in the right state. The interval
// must be set before this runs, as it is used when no time is stored.
void FreespinButtonHandlerPopup::CheckKey() {
    StopCountdown();
    remainingTime = FreeSpinClock::RemainingSeconds(spinIntervalInSeconds);
    if (remainingTime < 0) {
        OnAvailabilityChange(true, true);
        return;
    }
    isAvailable = false;
    if (BaseButton* lever = handleButton.Get())
        lever->SetInteractable(false);
    ShowButtons(false, true);
    if (platform::Text* text = timerText.Get())
        text->SetText(GetTextFromTime(remainingTime));
    timerTextRoutine =
        platform::Routines::Start(this, TickTime(platform::Ref<FreespinButtonHandlerPopup>(this)));
}

// Static with a weak reference, because the popup may be destroyed during a wait. The text is set
// before each wait, so it also shows 00:00 during the last second, when the remaining time is 0.
platform::Routine FreespinButtonHandlerPopup::TickTime(
    platform::Ref<FreespinButtonHandlerPopup> self) {
    while (self && self->remainingTime >= 0) {
        if (platform::Text* text = self->timerText.Get())
            text->SetText(GetTextFromTime(self->remainingTime));
        // Read a few times a second: a wake-up on the second's edge would show it late.
        co_await platform::Tasks::DelayUnscaled(kPollSeconds);
        if (!self)
            co_return;
        // The stored time is the one truth: re-read it rather than count on our own.
        self->remainingTime = FreeSpinClock::RemainingSeconds(self->spinIntervalInSeconds);
    }
    // A spin that is still turning keeps the buttons away until it stops.
    while (self) {
        SlotMachineHandler* machine = self->slotMachine.Get();
        // A missing machine counts as stopped. The check repeats once a second, so the buttons may
        // follow the reels by up to that long.
        if (!machine || !machine->IsRunning())
            break;
        co_await platform::Tasks::DelayUnscaled(1.0);
    }
    if (!self)
        co_return;
    // Ending here: the change must not stop the routine that makes it.
    self->timerTextRoutine = {};
    self->OnAvailabilityChange(true, false);
}

void FreespinButtonHandlerPopup::StopCountdown() {
    if (timerTextRoutine.IsRunning())
        timerTextRoutine.Stop();
    timerTextRoutine = {};
}

// True only changes the controls. False also stores a time one interval ahead, so calling it
// repeatedly keeps pushing the next free spin back.
void FreespinButtonHandlerPopup::OnAvailabilityChange(bool availability, bool isInstant) {
    isAvailable = availability;
    if (BaseButton* lever = handleButton.Get())
        lever->SetInteractable(availability);
    StopCountdown();
    ShowButtons(availability, isInstant);
    if (!availability) {
        FreeSpinClock::Restart(spinIntervalInSeconds);
        CheckKey();
    }
}

// Exactly one of the two spin buttons is active after this, and the timer group has the opposite
// state to the free spin: scale 0 when it is available, 1 when it is not.
void FreespinButtonHandlerPopup::ShowButtons(bool available, bool isInstant) {
    if (BaseButton* b = rewardedButton.Get())
        b->gameObject()->SetActive(!available);
    if (BaseButton* b = normalButton.Get())
        b->gameObject()->SetActive(available);
    platform::RectTransform* groupRect = timerGroup.Get();
    if (!groupRect)
        return;
    platform::Transform* group = groupRect->transform();
    const float scale = available ? 0.0f : 1.0f;
    // An older scale tween, perhaps still in its delay, would otherwise overwrite the new size.
    platform::Tweens::KillTarget(*group);
    if (isInstant)
        group->SetLocalScale({scale, scale, 1});
    else
        platform::TweenScale(group, scale, kTimerSeconds).SetDelay(kTimerDelay);
}

// Negative input shows as 00:00. Examples: 59 gives "00:59", 3661 gives "1:01:01" and 90000 gives
// "25:00:00", as hours are not wrapped into days.
std::string FreespinButtonHandlerPopup::GetTextFromTime(int seconds) {
    if (seconds < 0)
        seconds = 0;
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    if (hours == 0)
        return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
}

// Leaves the stored time and the countdown alone; the new interval begins when the reels stop.
// Each scale tween is killed first so that it cannot bring a control back during the spin.
void FreespinButtonHandlerPopup::OnPopupSpin() {
    if (platform::RectTransform* closeRect = closeButton.Get()) {
        platform::Transform* close = closeRect->transform();
        platform::Tweens::KillTarget(*close);
        platform::TweenScale(close, 0.0f, kCloseHideSeconds).SetEase(platform::Ease::InBack);
    }
    if (BaseButton* b = rewardedButton.Get())
        b->gameObject()->SetActive(false);
    if (BaseButton* b = normalButton.Get())
        b->gameObject()->SetActive(false);
    if (BaseButton* lever = handleButton.Get())
        lever->SetInteractable(false);
    if (platform::RectTransform* group = timerGroup.Get()) {
        platform::Tweens::KillTarget(*group->transform());
        group->transform()->SetLocalScale({0, 0, 1});
    }
}

void FreespinButtonHandlerPopup::OnSpinComplete() {
    if (platform::RectTransform* closeRect = closeButton.Get()) {
        platform::Transform* close = closeRect->transform();
        // Ends a hide that may still be running, so the two tweens do not pull the button both
        // ways.
        platform::Tweens::KillTarget(*close);
        platform::TweenScale(close, 1.0f, kCloseShowSeconds).SetEase(platform::Ease::OutBack);
    }
    // Stores the next time, counted from the moment the reels stopped, and shows the countdown
    // again.
    OnAvailabilityChange(false, false);
}

}  // namespace game

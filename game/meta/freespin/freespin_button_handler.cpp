/*
 * Switches a button between counting down and due, judged by the stored time. CheckKey reads that
 * time and either announces the spin or starts a routine that polls until it is due; starting,
 * being shown again and coming back to the app all go through it. A spin in the popup stores a new
 * time and leads back to CheckKey. Each path stops the old routine first, so at most one runs.
 */
#include "game/meta/freespin/freespin_button_handler.h"

#include "game/foundation/config/i_free_spin_settings.h"
#include "game/meta/freespin/free_spin_clock.h"
#include "game/meta/freespin/freespin_popup.h"
#include "game/ui/popups/popup_service.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"

namespace game {

void FreespinButtonHandler::Start() {
    ButtonHandlerBase::Start();
    // From here the other callbacks may call CheckKey. The idle text is saved before the first
    // check, which may replace it with the "Pull" text.
    started = true;
    if (platform::Text* text = timerText.Get())
        idleText = text->text();
    spinIntervalInSeconds = FreeSpinClock::IntervalSeconds(Config<IFreeSpinSettings>().get());
    CheckKey();
}

// Before Start the interval is still 0 and the idle text is not saved, so a check then could store
// a default-length wait.
void FreespinButtonHandler::OnEnable() {
    // Shown again after its feature was locked: its countdown ended with its object.
    if (started)
        CheckKey();
}

void FreespinButtonHandler::CheckKey() {
    StopCountdown();
    remainingTime = FreeSpinClock::RemainingSeconds(spinIntervalInSeconds);
    // Zero still counts as waiting; the spin is due once the stored second has passed.
    if (remainingTime < 0) {
        OnAvailabilityChange(true);
        return;
    }
    isAvailable = false;
    // Calls the base version on purpose: this class's own override would restart the interval and
    // call CheckKey again without end.
    ButtonHandlerBase::OnAvailabilityChange(false);
    if (platform::GameObject* lever = leverIcon.Get())
        lever->SetActive(true);
    if (platform::Text* text = timerText.Get())
        text->SetText(idleText);
    // On a hidden object no routine is started; OnEnable starts one when it is shown.
    if (gameObject()->activeInHierarchy())
        timerTextRoutine =
            platform::Routines::Start(this, TickTime(platform::Ref<FreespinButtonHandler>(this)));
}

// Holds a weak reference and tests it after each wait, since the button may be destroyed in
// between.
platform::Routine FreespinButtonHandler::TickTime(platform::Ref<FreespinButtonHandler> self) {
    while (self && self->remainingTime >= 0) {
        // Read a few times a second: a wake-up on the second's edge would show it late.
        co_await platform::Tasks::DelayUnscaled(kPollSeconds);
        if (!self)
            co_return;
        self->remainingTime = FreeSpinClock::RemainingSeconds(self->spinIntervalInSeconds);
    }
    if (!self)
        co_return;
    // Cleared first, so that StopCountdown inside the change does not stop the routine that is
    // running it.
    self->timerTextRoutine = {};
    self->OnAvailabilityChange(true);
}

void FreespinButtonHandler::StopCountdown() {
    if (timerTextRoutine.IsRunning())
        timerTextRoutine.Stop();
    timerTextRoutine = {};
}

// True only updates what is shown; false uses up the spin by storing a time one interval ahead and
// counting down to it.
void FreespinButtonHandler::OnAvailabilityChange(bool availability) {
    isAvailable = availability;
    StopCountdown();
    ButtonHandlerBase::OnAvailabilityChange(availability);
    if (platform::GameObject* lever = leverIcon.Get())
        lever->SetActive(!availability);
    if (availability) {
        if (platform::Text* text = timerText.Get())
            text->SetText(kPullText);
        return;
    }
    FreeSpinClock::Restart(spinIntervalInSeconds);
    CheckKey();
}

void FreespinButtonHandler::OnButtonClick() {
    PopupService* popups = Popups();
    if (!popups) {
        platform::Log::Error("FreespinButtonHandler: there is no popup service");
        return;
    }
    // Drops the connections to an earlier popup, so its signals no longer reach this button.
    OnPopupDisappear();
    popup = popups->Show<FreespinPopup>();
    FreespinPopup* shown = popup.Get();
    if (!shown)
        return;
    platform::Ref<FreespinButtonHandler> self(this);
    popupSpin = shown->OnSpin().Connect([self] {
        if (FreespinButtonHandler* button = self.Get())
            button->OnPopupSpin();
    });
    popupClose = shown->OnClose().Connect([self] {
        if (FreespinButtonHandler* button = self.Get())
            button->OnPopupDisappear();
    });
}

void FreespinButtonHandler::OnPopupSpin() {
    OnAvailabilityChange(false);
    if (platform::GameObject* image = buttonImage.Get()) {
        // Stops the pulse and restores full size, or the picture would stay at whatever scale it
        // had reached.
        platform::Tweens::KillTarget(*image->transform());
        image->transform()->SetLocalScale({1, 1, 1});
    }
}

void FreespinButtonHandler::OnPopupDisappear() {
    popupSpin.Disconnect();
    popupClose.Disconnect();
    popup = {};
}

// Checks on both pausing and resuming, because time may have passed unseen.
void FreespinButtonHandler::OnApplicationPause(bool) {
    if (started)
        CheckKey();
}

void FreespinButtonHandler::OnApplicationFocus(bool focused) {
    if (started && focused)
        CheckKey();
}

}  // namespace game

// The free-spin popup's own buttons: the free spin (and the machine's lever) once the
// countdown to the next free spin has run out, else a spin for a rewarded video with
// the countdown shown above it. Counts down from the same stored time as the home button.
#pragma once

#include <string>

#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

class BaseButton;
class SlotMachineHandler;

class FreespinButtonHandlerPopup final : public platform::Component {
  public:
    // How often the countdown reads the stored time, in real seconds.
    static constexpr double kPollSeconds = 0.25;
    static constexpr float kTimerSeconds = 0.2f;
    static constexpr float kTimerDelay = 0.2f;
    static constexpr float kCloseHideSeconds = 0.05f;
    static constexpr float kCloseShowSeconds = 0.2f;

    // --- set by the template ---
    platform::Ref<SlotMachineHandler> slotMachine;
    platform::Ref<platform::Text> timerText;
    platform::Ref<BaseButton> normalButton;
    platform::Ref<BaseButton> rewardedButton;
    platform::Ref<platform::RectTransform> timerGroup;
    platform::Ref<platform::RectTransform> closeButton;
    platform::Ref<BaseButton> handleButton;  // the lever
    // The interval between free spins; the popup sets the configured one.
    int spinIntervalInSeconds = 0;

    // Reads the stored time: available when it has passed, else counting down.
    void CheckKey();
    void OnAvailabilityChange(bool availability, bool isInstant);
    // "mm:ss" under an hour, else "h:mm:ss" with every whole hour left, days included.
    static std::string GetTextFromTime(int seconds);
    // A spin has started: the close button and the spin buttons make way for the reels.
    void OnPopupSpin();
    // The reels have stopped: the close button comes back and the countdown restarts.
    void OnSpinComplete();

    bool IsAvailable() const { return isAvailable; }
    int RemainingTime() const { return remainingTime; }

  protected:
    void Start() override;

  private:
    static platform::Routine TickTime(platform::Ref<FreespinButtonHandlerPopup> self);
    void StopCountdown();
    void ShowButtons(bool available, bool isInstant);

    int remainingTime = 0;
    platform::RoutineHandle timerTextRoutine;
    bool isAvailable = false;
};

}  // namespace game

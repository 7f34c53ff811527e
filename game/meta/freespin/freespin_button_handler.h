// The free spin's button on the meta screen: open from the "slot" unlock, it counts down
// to the next free spin from the stored time, shows its dot and "Pull" once the spin is
// due, and opens the free-spin popup, due or not.
#pragma once

#include <string>
#include <string_view>

#include "game/meta/feature_buttons/button_handler_base.h"
#include "platform/async/routine.h"
#include "platform/core/connection.h"
#include "platform/ui/text.h"

namespace game {

class FreespinPopup;

class FreespinButtonHandler final : public ButtonHandlerBase {
  public:
    // How often the countdown reads the stored time, in real seconds.
    static constexpr double kPollSeconds = 0.25;
    static constexpr std::string_view kFeatureId = "slot";
    static constexpr const char* kPullText = "Pull";

    // --- set by the view builder ---
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::GameObject> buttonImage;  // the picture that pulses
    platform::Ref<platform::GameObject> leverIcon;    // shown while counting down
    // Read from the configuration when the button starts.
    int spinIntervalInSeconds = 0;

    std::string_view FeatureId() const override { return kFeatureId; }
    void OnButtonClick() override;
    // Reads the stored time: due when it has passed, else counting down.
    void CheckKey();
    void OnAvailabilityChange(bool availability) override;
    void OnPopupSpin();
    void OnPopupDisappear();

    bool IsAvailable() const { return isAvailable; }
    int RemainingTime() const { return remainingTime; }
    platform::Ref<FreespinPopup> Popup() const { return popup; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  private:
    static platform::Routine TickTime(platform::Ref<FreespinButtonHandler> self);
    void StopCountdown();

    int remainingTime = 0;
    platform::RoutineHandle timerTextRoutine;
    bool isAvailable = false;
    bool started = false;
    std::string idleText;
    platform::Ref<FreespinPopup> popup;
    platform::Connection popupSpin;
    platform::Connection popupClose;
};

}  // namespace game

// A play button for the live slot machine with a cooldown of its own: once a play ends it
// counts down ("mm:ss") from a stored start time that survives restarts, and meanwhile
// offers a second button that plays without starting the cooldown again.
#pragma once

#include <string>

#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/date_time.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace game {

class BaseButton;
class SlotMachineHandler;

class SlotMachinePlayButton : public platform::Component {
  public:
    static constexpr const char* kTimerKey = "SlotMachineTimer";
    static constexpr const char* kPlayText = "Play";

    // --- set by the view builder ---
    platform::Ref<BaseButton> PlayButton;
    platform::Ref<BaseButton> PlayAdButton;  // shown while the cooldown runs
    platform::Ref<platform::Text> ButtonText;
    float ButtonCooldownInSeconds = 60;
    std::string PrizeSprite;

    // Plays the live machine (a win one time in two); its end starts the cooldown.
    void Play();
    // Plays the same way while the cooldown runs, leaving the cooldown as it is.
    void PlayAd();
    // Stores now as the start and counts the whole cooldown down; ignored while one runs.
    void StartCooldown();
    // Resumes a stored cooldown that has time left; anything else resets the button.
    void CheckStoredCooldown();

    bool IsCoolingDown() const { return ticking.IsRunning(); }
    float CurrentCooldown() const { return currentCooldown; }
    const platform::DateTime& LastTime() const { return lastTime; }
    // Whether the live machine's end starts this button's cooldown.
    bool IsSubscribed() const;
    // "mm:ss" of the seconds, both truncated to whole units.
    static std::string FormatRemaining(float seconds);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

  private:
    struct CooldownHook;
    static platform::Routine Tick(platform::Ref<SlotMachinePlayButton> self);
    // The live machine when it can take a play now.
    SlotMachineHandler* IdleMachine() const;
    void PlayMachine(SlotMachineHandler& machine);
    void Subscribe(SlotMachineHandler& machine);
    void Unsubscribe();
    void CountDown(float seconds);
    void StopTicking();
    void ResetButton();
    void SetText(const std::string& text);

    platform::DateTime lastTime;
    float currentCooldown = 0;
    platform::RoutineHandle ticking;
    platform::Connection playToken;
    platform::Connection playAdToken;
};

}  // namespace game

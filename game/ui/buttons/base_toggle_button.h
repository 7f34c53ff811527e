// Base of the on/off buttons: a state shown by the icon's colour or sprite, a text and a
// pair of objects, and an event for each direction of a toggle. A click on a toggle that
// is not interactable gives the inactive feedback and changes nothing.
#pragma once

#include <string>

#include "game/ui/buttons/base_button.h"
#include "platform/core/math.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class BaseToggleButton : public BaseButton {
  public:
    // --- set by the scene's builder ---
    platform::Ref<platform::Image> buttonIcon;
    platform::Ref<platform::Text> buttonText;
    bool useColor = false;
    platform::Color enabledColor{1, 1, 1, 1};
    platform::Color disabledColor{1, 1, 1, 0.2f};
    bool useIcon = false;
    const platform::Sprite* enabledIcon = nullptr;
    const platform::Sprite* disabledIcon = nullptr;
    bool useText = false;
    std::string enabledText = "ON";
    std::string disabledText = "OFF";
    bool useSceneObject = false;
    platform::Ref<platform::GameObject> enabledSceneObject;
    platform::Ref<platform::GameObject> disabledSceneObject;
    bool useEvent = false;  // kept for the builders; the code does not read it

    // For the builders: a part a chosen option needs is missing.
    bool IsButtonIconRequired() const { return (useIcon || useColor) && !buttonIcon; }
    bool IsButtonTextRequired() const { return useText && !buttonText; }
    platform::Sink<> OnToggleOnEvent() { return onToggleOnEvent.GetSink(); }
    platform::Sink<> OnToggleOffEvent() { return onToggleOffEvent.GetSink(); }

    virtual bool ToggleState() const { return toggleState; }

  protected:
    virtual void SetToggleState(bool value) { toggleState = value; }

  public:
    // Sets the state and shows the parts the options use, then refreshes them.
    virtual void Initialize(bool state);
    // Inverts the state, raises the event of the new state and refreshes the parts.
    virtual void OnToggle();
    virtual void UpdateButton();
    virtual void UpdateColor();
    virtual void UpdateIcon();
    virtual void UpdateText();
    virtual void UpdateSceneObject();

    // When interactable, "ButtonEnabled" for on and "ButtonDisabled" for off (the state
    // at the moment of the call); "ButtonInactive" when not.
    void PlaySound() override;

  protected:
    // The button's click, then the toggle, only when interactable.
    void OnClick() override;
    // Raised by OnToggle, and by subclasses that change the state their own way.
    void RaiseToggled(bool on) { (on ? onToggleOnEvent : onToggleOffEvent).Emit(); }

  private:
    bool toggleState = false;
    platform::Signal<> onToggleOnEvent;
    platform::Signal<> onToggleOffEvent;
};

}  // namespace game

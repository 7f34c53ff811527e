// The sliding-switch look of a toggle: a ball that slides between two marks, a background
// that changes colour and an "on" and an "off" text that cross-fade, following the
// toggle's on and off events.
#pragma once

#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game {

class BaseToggleButton;

class CustomToggleButtonBehaviour : public platform::Component {
  public:
    platform::Ref<platform::Transform> ball;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Transform> ballOnPosition;
    platform::Ref<platform::Transform> ballOffPosition;
    platform::Ref<platform::Text> onText;
    platform::Ref<platform::Text> offText;
    platform::Color onBackgroundColor = platform::Color32{234, 250, 231, 255}.ToColor();
    platform::Color offBackgroundColor = platform::Color32{243, 243, 243, 255}.ToColor();

    BaseToggleButton* Toggle() const;
    bool ToggleState() const { return toggleState; }

    // Shows the state at once.
    void Initialize(bool state);
    // After `delay`, slides to the state over `duration` (the texts fade over 65 % of it).
    void SetOn(float duration, float delay);
    void SetOff(float duration, float delay);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void Slide(bool on, float duration, float delay);

    platform::Ref<BaseToggleButton> baseToggleButton;
    bool toggleState = false;
    platform::Connection onToken;
    platform::Connection offToken;
};

}  // namespace game

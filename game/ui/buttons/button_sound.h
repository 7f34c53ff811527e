// Adds the button sounds to a plain UI button: "ButtonTap" on click, and optionally
// "ButtonDown" on press and "ButtonUp" on release. One per object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace game {

class ButtonSound : public platform::Component,
                    public platform::IPointerClickHandler,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
  public:
    bool playTapSound = true;
    bool playDownSound = false;
    bool playUpSound = false;

    // The UI button beside it, found on first use.
    platform::Button* Button();

    void OnPointerClick(platform::PointerEventData& e) override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

    // The object's ButtonSound, added (with a UI button when there is none) when missing.
    static ButtonSound* AddTo(platform::GameObject* go);

  private:
    platform::Ref<platform::Button> button;
};

}  // namespace game

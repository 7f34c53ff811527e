// Adds a soft haptic tap to a plain UI button, on press and on release. One per object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace game {

class ButtonHaptic : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler {
  public:
    // The UI button beside it, found on first use.
    platform::Button* Button();

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

    // The object's ButtonHaptic, added (with a UI button when there is none) when missing.
    static ButtonHaptic* AddTo(platform::GameObject* go);

  private:
    platform::Ref<platform::Button> button;
};

}  // namespace game

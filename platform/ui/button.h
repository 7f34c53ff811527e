// A tappable control: raises its click listeners when tapped while interactable.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
  public:
    // Listeners of a click; Add returns the token that Remove takes.
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace platform

// A tappable control: raises its click listeners when tapped while interactable.
#pragma once

#include "platform/core/signal.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
  public:
    // Raised by a tap while interactable.
    Sink<> OnClick() { return onClick_.GetSink(); }

    void OnPointerClick(PointerEventData& e) override;

  private:
    Signal<> onClick_;
};

}  // namespace platform

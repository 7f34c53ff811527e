/*
 * Passes a routed click on to the listeners, but only while the button is active and interactable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Emit();
}

}  // namespace platform

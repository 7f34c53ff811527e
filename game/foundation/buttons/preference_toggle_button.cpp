/*
 * Runs a two-state button whose state is a stored preference, read at start and inverted by each
 * click while interactable.
 */
#include "game/foundation/buttons/preference_toggle_button.h"

#include "platform/ui/image.h"

namespace game {

void PreferenceToggleButton::Start() {
    Initialize(ReadPreference());
    SetSprite();
}

void PreferenceToggleButton::OnClick() {
    if (!IsInteractable()) {
        // The inactive sound and warning haptic only: the setting stays.
        BaseButton::OnClick();
        return;
    }
    // Written before the base click, so the click's own feedback already follows the new setting.
    WritePreference(!ReadPreference());
    SetSprite();
    BaseButton::OnClick();
    OnToggle();
}

void PreferenceToggleButton::ShowStateSprite(platform::Image* image, const platform::Sprite* on,
                                             const platform::Sprite* off, bool state) {
    // A missing image or sprite leaves the current picture as it is.
    const platform::Sprite* sprite = state ? on : off;
    if (!image || !sprite)
        return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

}  // namespace game

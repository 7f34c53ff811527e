/*
 * Runs a toggle whose state lives in a setting: a click writes the opposite value, and the display
 * then reads it back.
 */
#include "game/ui/buttons/preference_toggle_button.h"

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
    // Must precede SetSprite, which picks its sprite through ToggleState and so would show the old
    // setting.
    WritePreference(!ReadPreference());
    SetSprite();
    BaseButton::OnClick();
    OnToggle();
}

void SpriteToggleButton::SetSprite() {
    const platform::Sprite* sprite = ToggleState() ? onSprite : offSprite;
    platform::Image* shown = image.Get();
    if (!shown || !sprite)
        return;
    shown->SetSprite(sprite);
    shown->SetNativeSize();
}

}  // namespace game

/*
 * Plays the same soft impact on press and on release without asking for the interactable switch,
 * so one tap gives two pulses.
 */
#include "game/ui/buttons/button_haptic.h"

#include "game/ui/buttons/button_feedback.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace game {

platform::Button* ButtonHaptic::Button() {
    // An empty reference is looked up again on each call, so a UI button added later is still
    // found.
    if (!button)
        button = GetComponent<platform::Button>();
    return button.Get();
}

void ButtonHaptic::OnPointerDown(platform::PointerEventData&) {
    ButtonFeedback::PlayHaptic(sdk::HapticPreset::SoftImpact);
}

void ButtonHaptic::OnPointerUp(platform::PointerEventData&) {
    ButtonFeedback::PlayHaptic(sdk::HapticPreset::SoftImpact);
}

ButtonHaptic* ButtonHaptic::AddTo(platform::GameObject* go) {
    if (ButtonHaptic* existing = go->GetComponent<ButtonHaptic>())
        return existing;
    if (!go->GetComponent<platform::Button>())
        go->AddComponent<platform::Button>();
    return go->AddComponent<ButtonHaptic>();
}

}  // namespace game

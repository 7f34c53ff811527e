/*
 * Plays one named sound per pointer event, each behind a flag read at that moment, so a changed
 * flag counts from the next event. The interactable switch is not consulted.
 */
#include "game/ui/buttons/button_sound.h"

#include "game/ui/buttons/button_feedback.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace game {

platform::Button* ButtonSound::Button() {
    if (!button)
        button = GetComponent<platform::Button>();
    return button.Get();
}

void ButtonSound::OnPointerClick(platform::PointerEventData&) {
    if (playTapSound)
        ButtonFeedback::PlaySound("ButtonTap");
}

void ButtonSound::OnPointerDown(platform::PointerEventData&) {
    if (playDownSound)
        ButtonFeedback::PlaySound("ButtonDown");
}

void ButtonSound::OnPointerUp(platform::PointerEventData&) {
    if (playUpSound)
        ButtonFeedback::PlaySound("ButtonUp");
}

ButtonSound* ButtonSound::AddTo(platform::GameObject* go) {
    // An existing component comes back with its flags untouched, so calling this twice does not
    // reset them.
    if (ButtonSound* existing = go->GetComponent<ButtonSound>())
        return existing;
    if (!go->GetComponent<platform::Button>())
        go->AddComponent<platform::Button>();
    return go->AddComponent<ButtonSound>();
}

}  // namespace game

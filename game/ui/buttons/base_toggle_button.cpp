/*
 * Keeps an on/off state and redraws the parts that show it. A click runs the base button's
 * feedback and click event first and the flip last, so click listeners still read the old state.
 * The state passes through virtual accessors, so a subclass can keep it elsewhere.
 */
#include "game/ui/buttons/base_toggle_button.h"

#include "game/ui/buttons/button_feedback.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

void BaseToggleButton::Initialize(bool state) {
    SetToggleState(state);
    if (platform::Image* icon = buttonIcon.Get())
        icon->gameObject()->SetActive(useIcon || useColor);
    if (platform::Text* text = buttonText.Get())
        text->gameObject()->SetActive(useText);
    // Both objects get the same value here; with both set and the option on, UpdateButton then
    // leaves just one active.
    if (platform::GameObject* on = enabledSceneObject.Get())
        on->SetActive(useSceneObject);
    if (platform::GameObject* off = disabledSceneObject.Get())
        off->SetActive(useSceneObject);
    UpdateButton();
}

void BaseToggleButton::OnClick() {
    // Read before the click's listeners run, which may switch the button off.
    bool accepted = IsInteractable();
    BaseButton::OnClick();
    if (!accepted)
        return;
    OnToggle();
}

void BaseToggleButton::OnToggle() {
    SetToggleState(!ToggleState());
    // Raised after the flip but before the redraw: listeners read the new state while the parts
    // still show the old one.
    RaiseToggled(ToggleState());
    UpdateButton();
}

void BaseToggleButton::UpdateButton() {
    UpdateColor();
    UpdateIcon();
    UpdateText();
    UpdateSceneObject();
}

void BaseToggleButton::UpdateColor() {
    platform::Image* icon = buttonIcon.Get();
    if (!useColor || !icon)
        return;
    icon->SetColor(ToggleState() ? enabledColor : disabledColor);
}

void BaseToggleButton::UpdateIcon() {
    platform::Image* icon = buttonIcon.Get();
    // Both sprites must be set, even to show one; otherwise the image keeps its sprite in either
    // state.
    if (!useIcon || !icon || !enabledIcon || !disabledIcon)
        return;
    icon->SetSprite(ToggleState() ? enabledIcon : disabledIcon);
}

void BaseToggleButton::UpdateText() {
    platform::Text* text = buttonText.Get();
    if (!text || !useText)
        return;
    text->SetText(ToggleState() ? enabledText : disabledText);
}

void BaseToggleButton::UpdateSceneObject() {
    platform::GameObject* on = enabledSceneObject.Get();
    platform::GameObject* off = disabledSceneObject.Get();
    if (!useSceneObject || !on || !off)
        return;
    bool state = ToggleState();
    on->SetActive(state);
    off->SetActive(!state);
}

void BaseToggleButton::PlaySound() {
    if (!IsInteractable()) {
        ButtonFeedback::PlaySound("ButtonInactive");
        return;
    }
    // OnClick gets here before OnToggle, so a click that turns the toggle on sounds
    // "ButtonDisabled".
    ButtonFeedback::PlaySound(ToggleState() ? "ButtonEnabled" : "ButtonDisabled");
}

}  // namespace game

/*
 * Turns pointer events into feedback and signals. The three handlers are final and forward to
 * virtual OnClick, OnDown and OnUp, which is where subclasses change the reaction. The
 * interactable switch is read from the UI button cached by Awake, anew at each use, and holds back
 * the click's log line and signal, while press and release go through regardless.
 */
#include "game/ui/buttons/base_button.h"

#include "game/foundation/services/service_injection.h"
#include "game/foundation/services/type_names.h"
#include "game/ui/buttons/button_feedback.h"
#include "platform/core/log.h"

namespace game {

std::string BaseButton::Description() const {
    // typeid of the dereferenced object gives its most derived class, so a DefaultButton is named
    // as such and not as BaseButton.
    return description.empty() ? TypeNames::Short(typeid(*this)) : description;
}

bool BaseButton::IsInteractable() const {
    platform::Button* b = UiButton();
    return b && b->IsInteractableSelf();
}

platform::Button* BaseButton::UiButton() const {
    return button.Get();
}

void BaseButton::Inject(platform::Container& container) {
    dependencies = ServiceInjection::Resolve(container);
    gateway = dependencies.gateway;
}

void BaseButton::Awake() {
    platform::Button* b = GetComponent<platform::Button>();
    // A UI button already on the object is reused, so its settings stay.
    if (!b)
        b = gameObject()->AddComponent<platform::Button>();
    button = b;
}

void BaseButton::OnPointerClick(platform::PointerEventData&) {
    OnClick();
}
void BaseButton::OnPointerDown(platform::PointerEventData&) {
    OnDown();
}
void BaseButton::OnPointerUp(platform::PointerEventData&) {
    OnUp();
}

void BaseButton::OnClick() {
    // Feedback comes before the check, as a refused click still sounds and pulses in its inactive
    // variant.
    if (playClickSound)
        PlaySound();
    if (triggerHaptic)
        TriggerHaptic();
    if (!IsInteractable())
        return;
    if (logEvent)
        LogEvent();
    onPointerClickEvent.Emit();
}

void BaseButton::OnDown() {
    if (playDownSound)
        ButtonFeedback::PlaySound("ButtonDown");
    onPointerDownEvent.Emit();
}

void BaseButton::OnUp() {
    if (playUpSound)
        ButtonFeedback::PlaySound("ButtonUp");
    onPointerUpEvent.Emit();
}

void BaseButton::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void BaseButton::SetInteractable(bool isInteractable) {
    if (platform::Button* b = UiButton())
        b->SetInteractable(isInteractable);
}

void BaseButton::PlaySound() {
    ButtonFeedback::PlaySound(IsInteractable() ? "ButtonTap" : "ButtonInactive");
}

void BaseButton::TriggerHaptic() {
    ButtonFeedback::PlayHaptic(IsInteractable() ? sdk::HapticPreset::Selection
                                                : sdk::HapticPreset::Warning);
}

void BaseButton::LogEvent() {
    platform::Log::Info("Button clicked: " + Description());
}

}  // namespace game

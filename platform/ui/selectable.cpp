/*
 * Tracks pointer and interactable state for a control and fades the target graphic's tint to
 * match. Pointer events set two flags, from which the state and then the wanted colour are derived
 * afresh on each request. ApplyTint either sets that colour at once or starts a fade, and Update
 * advances the fade. Update also asks for the tint again, because changes to the switch, the
 * colours or the canvas groups send no notice here.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace platform {

void Selectable::Awake() {
    if (!target_)
        target_ = GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic gets white back, or it would keep this control's last tint after being let
    // go.
    if (Graphic* old = target_.Get(); old && old != g)
        old->SetTint(Color::White());
    target_ = g;
    ApplyTint(true);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    // Sliding off while holding shows Normal, and sliding back on shows Pressed again. Disabled
    // wins over both.
    if (pointerDown_ && pointerInside_)
        return SelectionState::Pressed;
    return SelectionState::Normal;
}

Color Selectable::TargetTint() const {
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    float m = colors_.colorMultiplier;
    // The multiplier scales alpha too: disabled alpha 0.5 with multiplier 2 becomes 1.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = target_.Get();
    if (!g || transition_ != Transition::ColorTint)
        return;
    Color want = TargetTint();
    if (instant || colors_.fadeDuration <= 0) {
        g->SetTint(want);
        fading_ = false;
        fadeTo_ = want;
        return;
    }
    // Update calls this each frame, so a fade already heading for this colour must not restart. If
    // something else changed the tint after a fade ended, a new one begins.
    if (want == fadeTo_ && (fading_ || g->tint() == want))
        return;
    // Starting from the tint on screen avoids a jump when a press is released halfway through its
    // fade.
    fadeFrom_ = g->tint();
    fadeTo_ = want;
    fadeElapsed_ = 0;
    fading_ = true;
}

void Selectable::OnEnable() {
    ApplyTint(true);
}

void Selectable::OnDisable() {
    // Cleared so that the control does not come back pressed when enabled again.
    pointerDown_ = false;
    pointerInside_ = false;
    fading_ = false;
    if (Graphic* g = target_.Get())
        g->SetTint(Color::White());
}

void Selectable::Update() {
    ApplyTint(false);
    if (!fading_)
        return;
    Graphic* g = target_.Get();
    if (!g) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    float t = mathf::Clamp01(fadeElapsed_ / colors_.fadeDuration);
    g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1)
        fading_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    // A press counts as inside even if no enter event came before it.
    pointerInside_ = true;
    ApplyTint(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint(false);
}

}  // namespace platform

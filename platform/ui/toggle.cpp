/*
 * Keeps the on/off state and the mark's alpha in step. Both setters store and repaint first;
 * SetIsOn emits afterwards and only on a real change, so listeners already read the new state.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"

namespace platform {

void Toggle::SetGraphic(Graphic* g) {
    mark_ = g;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* g = mark_.Get())
        g->SetTint(Color::White().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Emit(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

}  // namespace platform

// An on/off control: a tap while interactable flips it and tells its listeners; the
// optional mark graphic shows only while it is on.
#pragma once

#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/ui/selectable.h"

namespace platform {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    // Raised with the new state when it flips (not by SetIsOnWithoutNotify).
    Sink<bool> OnValueChanged() { return onValueChanged_.GetSink(); }

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return mark_.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;

  private:
    void ShowMark();
    Signal<bool> onValueChanged_;
    bool isOn_ = false;
    Ref<Graphic> mark_;
};

}  // namespace platform

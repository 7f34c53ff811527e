// Base of the UI controls: an interactable switch (also governed by canvas groups above)
// and a colour tint on a target graphic for the normal, pressed and disabled states.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;  // seconds of real time
    };

    // The control's own switch; IsInteractable also asks the canvas groups above.
    bool IsInteractableSelf() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // The own switch and every canvas group above allow interaction.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }

    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Color TargetTint() const;
    void ApplyTint(bool instant);

    bool interactable_ = true;
    Ref<Graphic> target_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0;
    bool fading_ = false;
};

}  // namespace platform

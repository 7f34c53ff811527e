// Base of the panel extensions: one property animated by one tween sequence per
// transition, identified by the extension's instance id. A new transition kills the
// running one; the flag of the killed direction goes with it, so the panel never waits
// on a transition that can no longer end.
#pragma once

#include <cstdint>
#include <optional>

#include "game/ui/panels/i_panel.h"
#include "game/ui/panels/i_panel_extension.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"

namespace game {

class BasePanelExtension : public platform::Component, public IPanelExtension {
  public:
    IPanel* Panel() const override { return panel_.Get(); }
    platform::CanvasGroup* CanvasGroup() const override { return canvasGroup_.Get(); }
    platform::RectTransform* PanelRect() const override { return panelRect_.Get(); }
    platform::InstanceId InstanceID() const override { return GetInstanceID(); }
    bool IsInitialized() const override { return isInitialized_; }
    bool IsAppearing() const override { return isAppearing_; }
    bool IsDisappearing() const override { return isDisappearing_; }

    void Initialize(IPanel* iPanel) override;
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;

    // Adds T with the companions the fade, size and scale extensions animate (a canvas
    // group and a rectangle), unless they are there already.
    template <class T>
    static T* AddTo(platform::GameObject* go);

  protected:
    // The start value, applied once at initialisation.
    virtual void ApplyStartValue() = 0;
    // Adds the transition's tweens; returns the time, from the start of the sequence,
    // at which the transition is over.
    virtual float BuildTransition(const platform::Sequence& sequence, bool appearing,
                                  float duration) = 0;
    // Kills the running transition and plays a new one.
    void Transition(bool appearing, float delay, float duration);

    void SetIsAppearing(bool v) { isAppearing_ = v; }
    void SetIsDisappearing(bool v) { isDisappearing_ = v; }

  private:
    void OnTransitionEnded(bool appearing, std::uint64_t generation);

    PanelRef panel_;
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::Ref<platform::RectTransform> panelRect_;
    bool isInitialized_ = false;
    bool isAppearing_ = false;
    bool isDisappearing_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace game

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace game {

template <class T>
T* BasePanelExtension::AddTo(platform::GameObject* go) {
    platform::RectTransform::Of(go);
    if (!go->GetComponent<platform::CanvasGroup>())
        go->AddComponent<platform::CanvasGroup>();
    return go->AddComponent<T>();
}

}  // namespace game

// Base of every panel: the show/hide state machine. An appear or a disappear runs as a
// frame-stepped routine that switches the canvas and raycasts, calls the hooks and
// callbacks in a fixed order, starts the same transition on the child panels and the
// extensions, and waits until all of them have finished. Panels register with the
// PanelService at creation and leave it at destruction.
//
// A transition cut short (by the other one, or by the end of the routine's host in a
// scene reload) clears its own flag, so the panel can always appear and disappear again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/ui/panels/i_panel.h"
#include "game/ui/panels/ui_state.h"
#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/reactive/reactive_property.h"

namespace game {

class BasePanelExtension;

class BasePanel : public platform::Component, public IPanel {
  public:
    // --- set by the scene's builder ---
    std::vector<platform::Ref<BasePanel>> panels;
    std::vector<platform::Ref<BasePanelExtension>> extensions;
    bool centerOnCamera = false;

    // --- IPanel ---
    bool IsInitialized() const final { return isInitialized_; }
    bool IsVisible() const final { return isVisible_; }
    bool IsAppearing() const final { return isAppearing_; }
    bool IsDisappearing() const final { return isDisappearing_; }
    platform::Canvas* Canvas() const final { return canvas_.Get(); }
    platform::CanvasGroup* CanvasGroup() const final { return canvasGroup_.Get(); }
    platform::RectTransform* PanelRect() const final { return panelRect_.Get(); }
    const std::vector<PanelRef>& Panels() const final { return panelList_; }
    const std::vector<PanelExtensionRef>& Extensions() const final { return extensionList_; }

    const PanelCallback& OnPreAppear() const final { return onPreAppear_; }
    void SetOnPreAppear(PanelCallback callback) final { onPreAppear_ = std::move(callback); }
    const PanelCallback& OnPostAppear() const final { return onPostAppear_; }
    void SetOnPostAppear(PanelCallback callback) final { onPostAppear_ = std::move(callback); }
    const PanelCallback& OnPreDisappear() const final { return onPreDisappear_; }
    void SetOnPreDisappear(PanelCallback callback) final { onPreDisappear_ = std::move(callback); }
    const PanelCallback& OnPostDisappear() const final { return onPostDisappear_; }
    void SetOnPostDisappear(PanelCallback callback) final {
        onPostDisappear_ = std::move(callback);
    }

    void Appear() final { Appear(std::nullopt, std::nullopt); }
    void Appear(float duration) final { Appear(std::nullopt, duration); }
    void AppearDelayed(float delay) final { Appear(delay, std::nullopt); }
    // Ignored while appearing. A disappear under way gives way to it.
    void Appear(std::optional<float> delay, std::optional<float> duration) final;
    void Disappear() final { Disappear(std::nullopt, std::nullopt); }
    void Disappear(float duration) final { Disappear(std::nullopt, duration); }
    void DisappearDelayed(float delay) final { Disappear(delay, std::nullopt); }
    // Ignored while disappearing. An appear under way is stopped.
    void Disappear(std::optional<float> delay, std::optional<float> duration) final;

    void SetActive(bool isActive) final;
    void SetInteractable(bool isInteractable) final;

    // Every assignment is pushed to OnUIStateChanged, equal values included.
    UIState GetUIState() const { return uiState_; }
    const platform::IReadOnlyReactiveProperty<UIState>& OnUIStateChanged() const {
        return onUIStateChanged_;
    }

    // Where appear routines run: gameplay points this at the game state service's object,
    // so a reload of the game scene ends the routines it hosts. Without a provider (or
    // when it gives nothing live) the panel hosts its own. Belongs to the current world.
    using AppearHostProvider = std::function<platform::Component*()>;
    static void SetAppearHostProvider(AppearHostProvider provider);

    // Adds T to the object with the companions a panel expects (a rectangle, a canvas and
    // a canvas group), unless they are there already.
    template <class T>
    static T* AddTo(platform::GameObject* go);

  protected:
    // One-time set-up of the subclass, at the end of initialisation.
    virtual void Initialize() {}
    // Initialisation, then registration. Overrides call the base first.
    void Awake() override;
    // Unregistration. Overrides call the base.
    void OnDestroy() override;
    virtual void PreAppear() {}
    // Run on the panel itself and waited for by the appear; the base waits one frame.
    virtual platform::Routine CRAppearProgress();
    virtual void PostAppear() {}
    virtual void PreDisappear() {}
    virtual platform::Routine CRDisappearProgress();
    virtual void PostDisappear() {}

    void SetIsInitialized(bool v) { isInitialized_ = v; }
    void SetIsVisible(bool v) { isVisible_ = v; }
    void SetIsAppearing(bool v) { isAppearing_ = v; }
    void SetIsDisappearing(bool v) { isDisappearing_ = v; }
    void SetUIState(UIState state);

  private:
    struct TransitionGuard;
    static platform::Routine AppearRoutine(platform::Ref<BasePanel> self, std::uint64_t generation,
                                           std::optional<float> delay,
                                           std::optional<float> duration);
    static platform::Routine DisappearRoutine(platform::Ref<BasePanel> self,
                                              std::uint64_t generation, std::optional<float> delay,
                                              std::optional<float> duration);
    void InternalInitialize();
    platform::Component* AppearHost();
    // The routine of that direction ended before its last step.
    void OnTransitionInterrupted(bool appearing, std::uint64_t generation);
    void SwitchCanvas(bool on);
    void SwitchRaycasts(bool on);
    bool AnyExtension(bool appearing) const;
    bool AnyChild(bool appearing) const;

    bool isInitialized_ = false;
    bool isVisible_ = false;
    bool isAppearing_ = false;
    bool isDisappearing_ = false;
    platform::Ref<platform::Canvas> canvas_;
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::Ref<platform::RectTransform> panelRect_;
    std::vector<PanelRef> panelList_;
    std::vector<PanelExtensionRef> extensionList_;
    PanelCallback onPreAppear_, onPostAppear_, onPreDisappear_, onPostDisappear_;
    UIState uiState_ = UIState::IsInvisible;
    platform::ReactiveProperty<UIState> onUIStateChanged_{UIState::IsInvisible};

    platform::RoutineHandle appearRoutine;
    platform::RoutineHandle disappearRoutine_;
    platform::RoutineHandle appearProgress_;  // the progress routines of the transitions
    platform::RoutineHandle disappearProgress_;
    std::uint64_t appearGeneration_ = 0;
    std::uint64_t disappearGeneration_ = 0;
};

}  // namespace game

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace game {

template <class T>
T* BasePanel::AddTo(platform::GameObject* go) {
    platform::RectTransform::Of(go);
    if (!go->GetComponent<platform::Canvas>())
        go->AddComponent<platform::Canvas>();
    if (!go->GetComponent<platform::CanvasGroup>())
        go->AddComponent<platform::CanvasGroup>();
    return go->AddComponent<T>();
}

}  // namespace game

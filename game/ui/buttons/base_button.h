// Base of every clickable control of the game's UI: the same feedback for all of them, a
// sound on press, release and click, a haptic pulse and a log line on click, and three
// events. Sits beside the engine's UI button, whose interactable switch it follows.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/services/service_dependencies.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/di/i_injectable.h"
#include "platform/ui/pointer_handlers.h"

namespace framework {
class IKestoFrameworkGateway;
}

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace game {

class BaseButton : public platform::Component,
                   public platform::IPointerClickHandler,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler,
                   public platform::IInjectable {
  public:
    // --- set by the scene's builder ---
    std::string description;
    bool playClickSound = true;
    bool playDownSound = true;
    bool playUpSound = true;
    bool triggerHaptic = true;
    bool logEvent = true;

    // `description`, or the class name when it is empty.
    std::string Description() const;
    // The UI button's own interactable switch; false without a UI button.
    bool IsInteractable() const;
    platform::Sink<> OnPointerClickEvent() { return onPointerClickEvent.GetSink(); }
    platform::Sink<> OnPointerDownEvent() { return onPointerDownEvent.GetSink(); }
    platform::Sink<> OnPointerUpEvent() { return onPointerUpEvent.GetSink(); }
    platform::Button* UiButton() const;

    void OnPointerClick(platform::PointerEventData& e) final;
    void OnPointerDown(platform::PointerEventData& e) final;
    void OnPointerUp(platform::PointerEventData& e) final;
    // What a tap on the button does (feedback, then the click event when interactable),
    // for code and tests that press it without going through the pointer.
    void Click() { OnClick(); }

    // The records and the facade, for subclasses that need them.
    void Inject(platform::Container& container) override;

    // Adds T with the engine's UI button it needs, unless the object has one already.
    template <class T>
    static T* AddTo(platform::GameObject* go);

  protected:
    // Caches the UI button (adding one when the object has none).
    void Awake() override;
    virtual void OnClick();
    virtual void OnDown();
    virtual void OnUp();

  public:
    // Switches the button's object.
    virtual void SetActive(bool isActive);
    virtual void SetInteractable(bool isInteractable);
    // "ButtonTap" when interactable, "ButtonInactive" when not.
    virtual void PlaySound();
    // The selection preset when interactable, the warning preset when not.
    virtual void TriggerHaptic();
    // "Button clicked: " and the description.
    virtual void LogEvent();

    // The injected record of type T (or implementing the interface T), or empty.
    template <class T>
    std::shared_ptr<T> Config() const {
        return dependencies.Record<T>();
    }

  protected:
    ServiceDependencies dependencies;
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway;
    platform::Ref<platform::Button> button;

  private:
    platform::Signal<> onPointerClickEvent;
    platform::Signal<> onPointerDownEvent;
    platform::Signal<> onPointerUpEvent;
};

}  // namespace game

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace game {

template <class T>
T* BaseButton::AddTo(platform::GameObject* go) {
    if (!go->GetComponent<platform::Button>())
        go->AddComponent<platform::Button>();
    return go->AddComponent<T>();
}

}  // namespace game

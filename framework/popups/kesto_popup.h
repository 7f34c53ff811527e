// Base of every framework popup: its injection, the appear animation (its content scales
// in with an overshoot while the dimmed background fades in) and its close, announced on
// the signal bus before the popup is destroyed.
#pragma once

#include <memory>

#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/di/i_injectable.h"

namespace platform {
class GameObject;
class Image;
class SignalBus;
class Transform;
}  // namespace platform

namespace framework {

class KestoPopup : public platform::Component, public platform::IInjectable {
  public:
    // Makes a popup from its template through the container, every component injected.
    class Factory {
      public:
        virtual ~Factory() = default;
        // The new popup, or null (logged) when the template makes none.
        virtual KestoPopup* Create(const platform::Template& popupTemplate) = 0;
    };

    static constexpr float kBackgroundFadeDuration = 0.2f;

    // Optional dimmed background; its alpha fades in from 0 to the alpha it had.
    platform::Ref<platform::Image> background;
    // The part that scales in; the popup's own object when unset.
    platform::Ref<platform::GameObject> popupContent;

    void Construct(std::shared_ptr<platform::SignalBus> signalBus);
    // Concrete popups that need more call this first.
    void Inject(platform::Container& container) override;

    // Starts the appear animation.
    void Show(float animationDuration);
    // Announces the close, stops the animations and destroys the popup at once.
    void Close();

    static float EaseOutSine(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);

  protected:
    // The concrete popup's own set-up, on its first frame.
    virtual void Init() = 0;
    // Sets the background's alpha, keeping its colour.
    virtual void OnFadeUpdate(float newAlpha);

    void Start() override;

  private:
    platform::Routine ScaleRoutine(platform::Ref<platform::Transform> target,
                                   platform::Vector3 from, platform::Vector3 to, float duration);
    platform::Routine FadeRoutine(float from, float to, float duration);

    std::shared_ptr<platform::SignalBus> signalBus_;
};

}  // namespace framework

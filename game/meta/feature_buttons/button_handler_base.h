// Base of the meta screen's feature buttons: each shows its own object exactly while its
// feature is unlocked (watched every frame, also while the button is hidden), pulses its
// notification dot while something waits to be taken and opens its feature's popup.
#pragma once

#include <memory>
#include <string_view>

#include "game/foundation/player/i_current_level.h"
#include "game/foundation/services/i_feature_unlocks.h"
#include "game/foundation/services/interface_ref.h"
#include "game/foundation/services/service_dependencies.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"
#include "platform/tween/sequence.h"

namespace game {

class BaseButton;
class DataService;
class PopupService;

class ButtonHandlerBase : public platform::Component, public platform::IInjectable {
  public:
    // The dot's attention pulse: a pause, two quick beats to `scale` and back, a rest.
    static constexpr float kPulseWait = 2.0f;
    static constexpr float kPulseBeat = 0.06f;
    static constexpr float kPulseRest = 1.0f;
    static constexpr float kDotScale = 1.1f;

    // --- set by the view builder ---
    platform::Ref<platform::GameObject> notificationDot;

    // The running pulse; empty while none runs.
    platform::Sequence Seq;

    // Starts the pulse on the dot, forever, with the dot as its tween id.
    void StartButtonAnimation(platform::GameObject* dot, float scale);
    // The pulse itself, owned by the dot; for buttons that keep their own.
    static platform::Sequence MakePulse(platform::GameObject* dot, float scale);
    // Completes and kills the pulse when there is one.
    void Kill();

    // The feature this button stands for ("spin", "chest", ...).
    virtual std::string_view FeatureId() const = 0;
    // The feature is unlocked for the player's progress.
    virtual bool CheckActivation();
    // Shows or hides the dot; shown starts the pulse, hidden kills it.
    virtual void OnAvailabilityChange(bool availability);
    // What a tap does: open the feature's popup.
    virtual void OnButtonClick() = 0;

    bool IsDotShown() const;

    // The records and the facade of the scene's container.
    void Inject(platform::Container& container) override;
    void InjectDependencies(const ServiceDependencies& value) { dependencies = value; }
    // The injected record of type T (or implementing the interface T), or empty.
    template <class T>
    std::shared_ptr<T> Config() const {
        return dependencies.Record<T>();
    }

    // Services found on first use and kept.
    DataService* Data();
    IFeatureUnlocks* SagaService();
    ICurrentLevel* LevelService();
    PopupService* Popups();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Called once the activation watch runs: subclasses start their dot watch here.
    virtual void WatchAvailability() {}

    ServiceDependencies dependencies;

  private:
    void ListenToClicks();

    platform::Connection activation;
    platform::Ref<BaseButton> clickSource;
    platform::Connection clickToken;
    platform::Ref<DataService> _dataService;
    InterfaceRef<IFeatureUnlocks> _sagaService;
    InterfaceRef<ICurrentLevel> _levelService;
    platform::Ref<PopupService> _popupService;
};

}  // namespace game

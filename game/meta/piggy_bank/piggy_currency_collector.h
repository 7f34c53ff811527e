// Catches the gem wallet's flights on the level-end screen and flies the pieces into the
// piggy; once the bank is full, each further piece bounces off upwards. It credits
// nothing: the bank was filled before the flight.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/meta/economy/flow/distorted_movement_settings.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace game {

class KestoCurrency;
class KestoFlowHandler;
class PiggyBankService;

class PiggyCurrencyCollector final : public platform::Component {
  public:
    // --- set by the scene's builder ---
    platform::Ref<platform::Transform> flowTarget;    // the piggy
    platform::Ref<platform::Transform> bounceTarget;  // where rejected pieces fly
    float kestoPerPoint = 10;
    platform::Ref<KestoFlowHandler> flowHandler;
    platform::Ref<KestoFlowHandler> bounceHandler;

    double CollectedGemCount() const { return _collectedGemCount; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool Resolve();
    void OnKestoFlow(double delta, platform::Vector2 senderPos, std::function<void()> onComplete,
                     std::shared_ptr<DistortedMovementSettings> movementSettingsOverride,
                     std::uint32_t kestoFlowOverride);
    void OnKestoReach(double value);

    platform::Ref<PiggyBankService> bank;
    KestoCurrency* gems = nullptr;
    double _collectedGemCount = 0;
    platform::Connection reachConnection;
    std::uint64_t flowToken = 0;
};

}  // namespace game

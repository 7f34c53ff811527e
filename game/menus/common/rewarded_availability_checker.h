// Shows one set of objects while a rewarded video is available and another while none is,
// following the ad service's availability while enabled.
#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"

namespace game {

class RewardedAvailabilityChecker final : public platform::Component, public platform::IInjectable {
  public:
    std::shared_ptr<framework::IKestoFrameworkGateway> Gateway;
    std::vector<platform::Ref<platform::GameObject>> onRewardedObjects;
    std::vector<platform::Ref<platform::GameObject>> offRewardedObjects;

    void Inject(platform::Container& container) override;
    void Apply(bool has);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<framework::IAdProvider> Ad() const;

    std::weak_ptr<framework::IAdProvider> subscribedTo;
    platform::Connection token;
};

}  // namespace game

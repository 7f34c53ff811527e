/*
 * Switches two object sets in opposition, from the ad provider's state at enable and then from its
 * change events until disable. Each enable reads the state afresh, which picks up changes missed
 * while disabled.
 */
#include "game/menus/common/rewarded_availability_checker.h"

#include "game/foundation/services/service_injection.h"
#include "platform/core/log.h"

namespace game {

void RewardedAvailabilityChecker::Inject(platform::Container& container) {
    // A gateway assigned beforehand wins over the container's.
    if (!Gateway)
        Gateway = ServiceInjection::Resolve(container).gateway;
}

std::shared_ptr<framework::IAdProvider> RewardedAvailabilityChecker::Ad() const {
    return Gateway ? Gateway->Services().Ad() : nullptr;
}

void RewardedAvailabilityChecker::Apply(bool has) {
    // Empty or destroyed entries are skipped.
    for (const auto& object : onRewardedObjects)
        if (platform::GameObject* go = object.Get())
            go->SetActive(has);
    for (const auto& object : offRewardedObjects)
        if (platform::GameObject* go = object.Get())
            go->SetActive(!has);
}

void RewardedAvailabilityChecker::OnEnable() {
    std::shared_ptr<framework::IAdProvider> ad = Ad();
    if (!ad) {
        // No ad service: nothing can be watched.
        Apply(false);
        return;
    }
    Apply(ad->HasRewardedVideo(""));
    platform::Ref<RewardedAvailabilityChecker> self(this);
    token = ad->OnRewardedAvailabilityChanged().Connect([self](bool has) {
        if (RewardedAvailabilityChecker* checker = self.Get())
            checker->Apply(has);
    });
    subscribedTo = ad;
}

void RewardedAvailabilityChecker::OnDisable() {
    // Ends the callbacks but leaves the objects as they last were.
    token.Disconnect();
    subscribedTo.reset();
}

}  // namespace game

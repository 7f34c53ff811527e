// The meta economy's part of the main scene: the wallets, the timers, the rewarded gate,
// the achievements, the piggy bank, the skins and the leaderboard's rival names on one
// services object, and the canvas the reward pieces fly in.
#pragma once

#include "game/foundation/services/service_dependencies.h"

namespace platform {
class GameObject;
}

namespace game {

class MetaServicesView {
  public:
    static constexpr const char* kServicesName = "MetaServices";
    // The skin the daily table's skin gift gives, and the gems given once it is owned.
    static constexpr const char* kDailySkin = "saturn";
    static constexpr int kDailyFallbackGems = 250;

    // Builds both in the scene being built (else the active one); the services start
    // once the object is complete.
    static platform::GameObject* Build(const ServiceDependencies& dependencies = {});
};

}  // namespace game

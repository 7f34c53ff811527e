// Which features the player's level has unlocked, for the screens below the run's own
// layer (the unlock service implements it).
#pragma once

#include <string_view>

namespace game {

class IFeatureUnlocks {
  public:
    virtual ~IFeatureUnlocks() = default;
    // indexOffset moves the level the feature is compared with.
    virtual bool IsFeatureUnlocked(std::string_view featureId, int indexOffset) = 0;
};

}  // namespace game

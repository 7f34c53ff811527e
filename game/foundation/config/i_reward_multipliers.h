// The multipliers of the rewarded claims of the meta screens, found among the injected
// records (the gameplay's endless record implements it).
#pragma once

namespace game {

class IRewardMultipliers {
  public:
    virtual ~IRewardMultipliers() = default;
    // Achievement rewards claimed after a rewarded video.
    virtual int TaskMultiplier() const = 0;
    // Daily gifts claimed after a rewarded video.
    virtual int DailyMultiplier() const = 0;
};

}  // namespace game

// The free spin's tuning as the meta screens read it, found among the injected records
// (the gameplay's endless record implements it).
#pragma once

namespace game {

class IFreeSpinSettings {
  public:
    virtual ~IFreeSpinSettings() = default;
    // Seconds between two free spins; 0 or less when not configured.
    virtual int SpinIntervalInSeconds() const = 0;
    // Chance of a winning spin, 0..1.
    virtual float SpinWinPercentage() const = 0;
};

}  // namespace game

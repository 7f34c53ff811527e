// What a skin cell asks of the screen that holds it (the shop): refresh the unlock
// buttons after the cell unlocked a skin itself, and where the cell's toasts start.
#pragma once

#include "platform/core/math.h"

namespace game {

class IUnlockableCellHost {
  public:
    virtual ~IUnlockableCellHost() = default;
    virtual void CheckGemUnlockAvailability() = 0;
    virtual void CheckScoreUnlockAvailability() = 0;
    // World position of the toasts' start.
    virtual platform::Vector3 ToastStartPosition() const = 0;
};

}  // namespace game

// The skin catalogue as the prize wheel sees it: which skins a skin slice may offer, how
// one is drawn and how a won one is unlocked. The skin service implements it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/transform.h"

namespace game {

struct WheelSkin {
    std::string id;
    bool isUnlocked = false;
    bool isPendingClaim = false;
    bool isGemSkin = false;  // bought with gems
};

class IWheelSkins {
  public:
    virtual ~IWheelSkins() = default;
    // The catalogue, in its order.
    virtual std::vector<WheelSkin> WheelSkins() const = 0;
    // Unlocks the first catalogue skin of that id with a light haptic, leaving the
    // selection alone; false when there is none.
    virtual bool UnlockWheelSkin(std::string_view id) = 0;
    // Draws the skin's picture inside the icon's rectangle.
    virtual void DrawWheelSkin(std::string_view id, platform::Transform* icon) = 0;
};

}  // namespace game

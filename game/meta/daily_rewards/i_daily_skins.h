// What the daily reward asks of the skins: whether a skin exists and is unlocked, and
// unlocking it as a gift.
#pragma once

#include <string_view>

namespace game {

class IDailySkins {
  public:
    virtual ~IDailySkins() = default;
    virtual bool HasSkin(std::string_view skinId) const = 0;
    virtual bool IsSkinUnlocked(std::string_view skinId) const = 0;
    // Unlocks the skin; false when it cannot.
    virtual bool UnlockSkin(std::string_view skinId) = 0;
};

}  // namespace game

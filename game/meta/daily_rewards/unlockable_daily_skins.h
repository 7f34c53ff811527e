// The daily reward's skin gift over the unlockable service of the scene.
#pragma once

#include "game/meta/daily_rewards/i_daily_skins.h"

namespace game {

class UnlockableDailySkins final : public IDailySkins {
  public:
    bool HasSkin(std::string_view skinId) const override;
    bool IsSkinUnlocked(std::string_view skinId) const override;
    bool UnlockSkin(std::string_view skinId) override;
};

}  // namespace game

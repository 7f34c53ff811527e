// The authored skin catalogue: every skin of the game, gem skins first (the configured
// price list prices the first records in order), the classic disc first of all (the
// default selection, owned from the start).
#pragma once

#include <vector>

#include "game/meta/unlockables/unlockable_data.h"

namespace game {

class UnlockableCatalogue {
  public:
    UnlockableCatalogue() = delete;

    static std::vector<UnlockableData> Authored();
};

}  // namespace game

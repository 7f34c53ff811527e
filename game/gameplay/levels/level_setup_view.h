// The game's level assets and the level setup that plays them, built in code.
#pragma once

#include <memory>

#include "game/gameplay/levels/level_setup.h"

namespace game {

class LevelSetupView {
  public:
    static constexpr const char* kPoolSetId = "pool";
    static constexpr const char* kLevelId = "kesto";

    // The pool of every level, which is also the fallback set. The one level repeats:
    // its handler reads the level number's entry of the configured level list.
    static std::shared_ptr<LevelSetup> Build();
};

}  // namespace game

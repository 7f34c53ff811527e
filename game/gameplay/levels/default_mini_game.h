// The framework's plain stage, played by DefaultMiniGameHandler.
#pragma once

#include "game/gameplay/levels/mini_game_base.h"

namespace game {

class DefaultMiniGame : public MiniGameBase {};

}  // namespace game

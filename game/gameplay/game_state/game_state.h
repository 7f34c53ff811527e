// The states of one run, as the game state service publishes them.
#pragma once

#include <cstdint>

namespace game {

enum class GameState : std::int32_t {
    Ready = 0,
    Playing = 1,
    Paused = 2,
    Won = 3,
    Failed = 4,
    Skipped = 5
};

}  // namespace game

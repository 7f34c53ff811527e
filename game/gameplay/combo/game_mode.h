// Whether the run is in normal play or in fever (doubled points, faster arm).
#pragma once

namespace game {

enum class GameMode { Normal = 0, Fever = 1 };

}  // namespace game

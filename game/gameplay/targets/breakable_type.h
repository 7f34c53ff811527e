// The material of a breakable target; stored in its health field.
#pragma once

namespace game {

enum class BreakableType { Ice = 1, Wood = 2, Stone = 3, Iron = 4 };

}  // namespace game

// How a level's cell on the road looks: the level being played, one already done, or one
// still ahead.
#pragma once

namespace game {

enum class RoadCondition { Default = 0, Current = 1, Completed = 2, Locked = 3 };

}  // namespace game

// An ordered list of achievements, of any kinds; the game uses the first set of its
// settings.
#pragma once

#include <memory>
#include <vector>

#include "game/meta/achievements/achievement_base.h"

namespace game {

struct AchievementSet {
    std::vector<std::shared_ptr<AchievementBase>> achievements;
};

}  // namespace game

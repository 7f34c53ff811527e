// The achievement sets of the KestoSettings asset (its list "achievementSets"); the game
// uses the first.
//   Kesto::Settings()->Section<AchievementSection>().achievementSets
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/meta/achievements/achievement_set.h"

namespace game {

struct AchievementSection {
    static constexpr const char* kKey = "achievementSets";

    std::vector<std::shared_ptr<AchievementSet>> achievementSets;

    // An achievement of a kind the game does not know is left out with a warning; false
    // (error set) on a wrong-typed field.
    static bool Read(const nlohmann::json& section, AchievementSection& out, std::string& error);
};

}  // namespace game

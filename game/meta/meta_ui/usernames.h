// One list of made-up player names of a country, for the simulated leaderboard.
#pragma once

#include <string>
#include <vector>

namespace game {

struct Usernames {
    std::vector<std::string> Names;
};

}  // namespace game

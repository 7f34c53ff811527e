// A country of the simulated leaderboard: its code, name, flag and name lists.
#pragma once

#include <string>
#include <vector>

#include "game/meta/meta_ui/flag_look.h"
#include "game/meta/meta_ui/usernames.h"

namespace game {

struct Country {
    std::string Code;
    std::string Name;
    FlagLook Flag;
    std::vector<Usernames> Names;

    // Some list holds a name.
    bool HasNames() const {
        for (const Usernames& list : Names)
            if (!list.Names.empty())
                return true;
        return false;
    }
};

}  // namespace game

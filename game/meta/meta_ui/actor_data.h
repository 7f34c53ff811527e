// A rival of the simulated leaderboard: where it is from and the name it plays under.
#pragma once

#include <string>

#include "game/meta/meta_ui/flag_look.h"

namespace game {

struct ActorData {
    std::string CountryCode;
    std::string CountryName;
    FlagLook CountryFlag;
    std::string ActorName;
};

}  // namespace game

// The extras every rewarded request of the menus carries: the current level's number and
// id.
#pragma once

#include "framework/contracts/event_parameters.h"

namespace game {

framework::EventParameters RewardedExtras();

}  // namespace game

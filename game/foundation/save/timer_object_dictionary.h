// The timer service's timers by key, as one value of the save file.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/foundation/save/timer_object.h"

namespace game {

using TimerObjectDictionary = std::map<std::string, std::shared_ptr<TimerObject>>;

}  // namespace game

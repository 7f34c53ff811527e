// The level-end screen's layout: the result header, the big score with the bests, the gem
// reward with the multiplier needle and its two offers, the plain continue, and the piggy.
#pragma once

#include "platform/core/transform.h"

namespace game {

class GameFailMenu;

struct GameFailMenuView {
    static GameFailMenu* Build(platform::Transform* canvas);
};

}  // namespace game

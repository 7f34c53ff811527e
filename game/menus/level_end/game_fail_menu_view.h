// The level-end screen's layout: the result banner, the score and the continue button.
#pragma once

#include "platform/core/transform.h"

namespace game {

class GameFailMenu;

struct GameFailMenuView {
    static GameFailMenu* Build(platform::Transform* canvas);
};

}  // namespace game

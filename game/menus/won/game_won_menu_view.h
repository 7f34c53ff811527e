// The celebration screen's layout: the stars and the "Level Complete!" banner.
#pragma once

#include "platform/core/transform.h"

namespace game {

class GameWonMenu;

struct GameWonMenuView {
    static GameWonMenu* Build(platform::Transform* canvas);
};

}  // namespace game

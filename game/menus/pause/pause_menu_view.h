// The pause screen's layout: a dimmed cover with a card holding resume and home.
#pragma once

#include "platform/core/transform.h"

namespace game {

class PauseMenu;

struct PauseMenuView {
    static PauseMenu* Build(platform::Transform* canvas);
};

}  // namespace game

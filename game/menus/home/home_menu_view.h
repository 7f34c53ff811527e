// The home screen's layout: title, play and play-with-shield buttons, the shield and skip
// offers, the meta features' two columns, the settings button and the top bar for the
// currency counters.
#pragma once

#include "platform/core/transform.h"

namespace game {

class HomeMenu;

struct HomeMenuView {
    static HomeMenu* Build(platform::Transform* canvas);
};

}  // namespace game

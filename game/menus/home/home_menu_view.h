// The home screen's layout: title, level label, play and play-with-shield buttons, the
// shield offer, the settings button and the top bar for the currency counters.
#pragma once

#include "platform/core/transform.h"

namespace game {

class HomeMenu;

struct HomeMenuView {
    static HomeMenu* Build(platform::Transform* canvas);
};

}  // namespace game

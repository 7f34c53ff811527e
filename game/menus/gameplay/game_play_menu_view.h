// The in-run screen's layout: the pause button, the places of the run's bars, the in-run
// shield offer and the top bar for the currency counters. It leaves the middle of the
// screen free for the run.
#pragma once

#include "platform/core/transform.h"

namespace game {

class GamePlayMenu;

struct GamePlayMenuView {
    // The shield offer's place before the screen's shape moves it.
    static constexpr float kShieldOfferY = -560;
    static GamePlayMenu* Build(platform::Transform* canvas);
};

}  // namespace game

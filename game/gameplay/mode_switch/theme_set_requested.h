// Asks the run controller and the theme handler to follow the play mode.
#pragma once

namespace game {

struct ThemeSetRequested {
    bool isEndless = false;
};

}  // namespace game

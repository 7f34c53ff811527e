// Fired by the endless-mode toggle when the play mode changes.
#pragma once

namespace game {

struct EndlessToggleSignal {
    bool IsEndless = false;
};

}  // namespace game

// The reward multiplier's strip for the result screens: slots x2 x3 x5 x3 x2 on a dark
// bar and the needle that swings over them.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {
class Transform;
}

namespace game {

class Multiplier;
class MultiplierIndicator;

struct MultiplierView {
    static constexpr float kSlotWidth = 140;
    // The needle rests here and swings to MultiplierIndicator::kSwingToX and back.
    static constexpr float kNeedleStartX = -350;

    struct Strip {
        MultiplierIndicator* needle = nullptr;
        std::vector<Multiplier*> slots;
    };
    // The strip centred at `position` under `parent` (a canvas).
    static Strip Build(platform::Transform* parent, platform::Vector2 position);
};

}  // namespace game

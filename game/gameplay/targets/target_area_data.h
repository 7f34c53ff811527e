// How one arc looks: its place relative to the target's pivot, its sprite and whether it
// is the finish.
#pragma once

#include "platform/core/math.h"

namespace platform {
class Sprite;
}

namespace game {

struct TargetAreaData {
    platform::Vector2 localPos{0, 0};
    const platform::Sprite* visual = nullptr;
    bool isFinish = false;
};

}  // namespace game

// A placement without scale: a position and a rotation (degrees about z, the one axis our
// transforms turn on).
#pragma once

#include "platform/core/math.h"

namespace game {

struct Pose {
    platform::Vector3 position{};
    float rotation = 0;
    constexpr bool operator==(const Pose&) const = default;
};

}  // namespace game

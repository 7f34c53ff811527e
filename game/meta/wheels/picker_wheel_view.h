// The prize wheel's template: a gold rim with chasing lights, the turning disc with its
// coloured slices, dividers and shine, the hub and the pointer at the top.
#pragma once

#include "game/meta/wheels/picker_wheel.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace game {

class PickerWheelView {
  public:
    static constexpr float kDiameter = 680;

    // The wheel under the parent, centred at the position, with the pictures of every
    // kind (gems, tickets, keys; skins by the given ids), not yet filled.
    static PickerWheel* Build(platform::Transform* parent, platform::Vector2 position,
                              std::vector<std::string> skinIds = {});
};

}  // namespace game

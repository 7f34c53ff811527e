// The slot machine's template: a lit cabinet with three masked reels, the pay line, the
// lid and the lever, and the animator that starts and shakes it.
#pragma once

#include "game/meta/wheels/slot_machine_handler.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace game {

class SlotMachineView {
  public:
    static constexpr float kRowHeight = 130;
    static constexpr float kRowSpacing = 14;
    static constexpr platform::Vector2 kSize{900, 860};

    // The machine under the parent, centred at the position; its handler is live.
    static SlotMachineHandler* Build(platform::Transform* parent, platform::Vector2 position);
};

}  // namespace game

// The slot machine's template: a lit cabinet with three masked reels, the pay line, the
// lid and the lever, and the animator that starts and shakes it.
#pragma once

#include "game/meta/wheels/slot_machine_handler.h"
#include "game/meta/wheels/slot_machine_play_button.h"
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
    // The machine's own play button with its cooldown, centred at the position, and the
    // button that plays while it counts down just below it.
    static SlotMachinePlayButton* BuildPlayButton(platform::Transform* parent,
                                                  platform::Vector2 position,
                                                  float cooldownSeconds);
};

}  // namespace game

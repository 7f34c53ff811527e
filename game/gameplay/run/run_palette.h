// The colours of the run until themes land: a deep night-blue stage, a glowing ring, a
// warm arm and player, coral arcs that turn gold in fever.
#pragma once

#include "platform/core/math.h"

namespace game {

struct RunPalette {
    static constexpr platform::Color kBackgroundTop{0.13f, 0.11f, 0.29f, 1};
    static constexpr platform::Color kBackgroundBottom{0.08f, 0.05f, 0.22f, 1};
    static constexpr platform::Color kFeverBackground{0.30f, 0.08f, 0.26f, 1};
    static constexpr platform::Color kRing{0.27f, 0.29f, 0.62f, 1};
    static constexpr platform::Color kRingGlow{0.45f, 0.55f, 1.0f, 0.55f};
    static constexpr platform::Color kArm{1.0f, 0.93f, 0.75f, 0.9f};
    static constexpr platform::Color kPlayer{1.0f, 0.80f, 0.25f, 1};
    static constexpr platform::Color kTarget{1.0f, 0.38f, 0.45f, 1};
    static constexpr platform::Color kFeverTarget{1.0f, 0.80f, 0.20f, 1};
    static constexpr platform::Color kText{0.97f, 0.96f, 1.0f, 1};
    static constexpr platform::Color kSubText{0.70f, 0.72f, 0.95f, 1};
    static constexpr platform::Color kGem{0.35f, 0.95f, 0.75f, 1};
};

}  // namespace game

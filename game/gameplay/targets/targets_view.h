// Templates of the targets: the standard arc and one breakable per kind, each with the
// key and letter it may carry.
#pragma once

#include "game/gameplay/targets/breakable_type.h"
#include "platform/core/template.h"

namespace game {
struct ServiceDependencies;
}

namespace game {

struct TargetsView {
    // Sorting orders of the run's world sprites, back to front.
    static constexpr int kTargetOrder = 20;
    static constexpr int kPickupOrder = 30;
    // The radius of the ring's middle, where keys, letters and the player sit.
    static constexpr float kRingMiddle = 2.36f;

    static platform::Template Standard();
    static platform::Template Breakable(BreakableType kind);

    static constexpr const char* kTargetPoolName = "TargetPool";
    // The target pool of the main scene, with the templates above.
    static void BuildPool(const ServiceDependencies& dependencies);
};

}  // namespace game

// The looks of one breakable kind: for each arc length, one stage per hit of health
// left. Shapes are generated, so a stage is an arc sprite with its tint.
#pragma once

#include <vector>

#include "game/gameplay/targets/breakable_type.h"
#include "platform/core/math.h"

namespace platform {
class Sprite;
}

namespace game {

struct BreakableStage {
    const platform::Sprite* sprite = nullptr;
    platform::Color color = platform::Color::White();
};

struct LengthSet {
    std::vector<BreakableStage> stages;  // entry h: h hits of health left
};

struct BreakableSkinSet {
    std::vector<LengthSet> lengthSets;  // entry length - 1
    platform::Color shardColor = platform::Color::White();

    // The stages of the kind over the atlas arcs: the material's colour, growing paler
    // and more see-through as it cracks.
    static BreakableSkinSet ForKind(BreakableType kind);
};

}  // namespace game

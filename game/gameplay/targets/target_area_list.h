// The arc visuals of the targets: one entry per arc length (1 to 5) and the finish arc.
#pragma once

#include <vector>

#include "game/gameplay/targets/target_area_data.h"

namespace game {

struct TargetAreaList {
    std::vector<TargetAreaData> dataList;
    TargetAreaData finishData;

    // The arcs of the shape atlas: lengths 1 to 5 are 30, 45, 60, 90 and 120 degrees;
    // the finish is a 60-degree arc.
    static TargetAreaList FromAtlas();
    // The entry for an arc length, clamped to the list.
    const TargetAreaData& ForLength(int length) const;
};

}  // namespace game

// The level road's template: a masked scroll view holding the recycling list of level
// cells, each a round node on a vertical road.
#pragma once

#include "platform/core/math.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"

namespace game {

class SagaMapManager;

struct SagaRoadView {
    static constexpr float kCellHeight = 150;

    static platform::Template CellTemplate();
    // The road in the rectangle, its manager on the same object as the list.
    static SagaMapManager* Build(platform::Transform* parent, platform::Vector2 position,
                                 platform::Vector2 size);
};

}  // namespace game

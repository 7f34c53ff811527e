// The gem pick-ups of the level-up sweep: eleven gems every 30 degrees round the ring,
// leaving the top free, popped in one after another.
#pragma once

#include "platform/async/task.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/template.h"

namespace game {

class KestoSpawner final : public platform::Component {
  public:
    static constexpr int kCount = 11;
    static constexpr float kRadius = 2.62f;
    static constexpr float kScale = 0.65f;

    platform::Task<void> SpawnAsync();
    // A point on a circle of the radius about the centre at the angle in degrees,
    // clockwise from the top.
    static platform::Vector3 RandomCircle(platform::Vector3 center, float radius, float angle);

    platform::Template kestoTemplate;
};

}  // namespace game

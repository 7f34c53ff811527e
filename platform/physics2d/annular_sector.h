// Outlines of ring segments (the shape of an arc target): the outer arc counter-clockwise
// from the start angle, then the inner arc back. Angles in degrees, 0 along +x.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

class AnnularSector {
  public:
    // segments: straight pieces per arc (at least 1). An inner radius of 0 gives a pie slice.
    static std::vector<Vector2> Outline(Vector2 center, float innerRadius, float outerRadius,
                                        float startDegrees, float sweepDegrees, int segments);
};

}  // namespace platform

/*
 * Samples both arcs at equal angle steps and joins them into one outline, whose closing edge from
 * last point to first is implied.
 */
#include "platform/physics2d/annular_sector.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<Vector2> AnnularSector::Outline(Vector2 center, float innerRadius, float outerRadius,
                                            float startDegrees, float sweepDegrees, int segments) {
    segments = std::max(1, segments);
    std::vector<Vector2> out;
    out.reserve(static_cast<std::size_t>(segments) * 2 + 2);
    auto at = [&](float radius, int i) {
        float a =
            (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments)) *
            kDeg2Rad;
        return Vector2{center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
    };
    for (int i = 0; i <= segments; ++i)
        out.push_back(at(outerRadius, i));
    if (innerRadius <= 0) {
        // A zero inner arc would repeat one point, so the centre goes in once: 8 segments give 9
        // outer points plus 1, where a ring gives 18.
        out.push_back(center);
    } else {
        for (int i = segments; i >= 0; --i)
            out.push_back(at(innerRadius, i));
    }
    return out;
}

}  // namespace platform

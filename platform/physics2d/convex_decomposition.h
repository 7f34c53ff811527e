// Splits a simple polygon outline into convex pieces (ear clipping, then merging
// neighbouring triangles while the result stays convex), so that overlap tests stay
// exact for concave outlines such as a ring segment.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class ConvexDecomposition {
  public:
    struct Result {
        bool ok = false;
        std::string error;                         // why the outline cannot be used
        std::vector<std::vector<Vector2>> pieces;  // counter-clockwise
    };

    // The outline may wind either way; repeated and collinear points are dropped. It
    // must keep at least three points, enclose an area and not cross itself.
    static Result Decompose(std::span<const Vector2> outline);

    // Signed area: positive for counter-clockwise outlines.
    static float SignedArea(std::span<const Vector2> outline);
    static bool IsConvex(std::span<const Vector2> ccwOutline);
};

}  // namespace platform

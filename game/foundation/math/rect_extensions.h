// Overlap of rectangles given by centre and full size.
#pragma once

#include "platform/core/math.h"

namespace game {

class RectExtensions {
  public:
    RectExtensions() = delete;

    // Each rectangle's (x, y) is its centre and (width, height) its full size; touching
    // edges count as overlapping.
    static bool CollidesWith(const platform::Rect& r1, const platform::Rect& r2);
};

}  // namespace game

// Padding on the four sides of a rectangle, in design units.
#pragma once

namespace platform {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

}  // namespace platform

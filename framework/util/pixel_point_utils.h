// Screen-density helpers: sizes in density-independent points to pixels, and whether the
// device is a tablet.
#pragma once

#include "platform/core/math.h"

namespace framework {

class PixelPointUtils {
  public:
    // The density used when the screen reports none.
    static constexpr float kDefaultDpi = 163.0f;

    // Scaled by round(round(dpi) / 160), every rounding to the nearest even on halves: a
    // factor of 1 at 163 dpi, 3 at 420 dpi, 2 at 400 dpi.
    static platform::Vector2 GetPixelsFromPoints(int width, int height);
    // A side ratio (long side by short side, whole) below 2 and a diagonal of 6.5 inches
    // or more.
    static bool IsTablet();

    // The same from given screen facts.
    static platform::Vector2 GetPixelsFromPoints(int width, int height, float dpi);
    static bool IsTablet(int screenWidth, int screenHeight, float dpi);
};

}  // namespace framework

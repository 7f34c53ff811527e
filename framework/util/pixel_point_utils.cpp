/*
 * Converts point sizes to pixels and decides whether a screen counts as a tablet, both from the
 * screen density. The overloads without a dpi argument read the current screen and pass its values
 * to the ones that calculate.
 */
#include "framework/util/pixel_point_utils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"

namespace framework {
namespace {

// Halves go to the even neighbour (the default rounding mode).
float RoundEven(float value) {
    return std::nearbyint(value);
}

// Zero, negative and NaN densities all fail the comparison and get the default.
float KnownDpi(float dpi) {
    return dpi > 0 ? dpi : PixelPointUtils::kDefaultDpi;
}

}  // namespace

platform::Vector2 PixelPointUtils::GetPixelsFromPoints(int width, int height) {
    return GetPixelsFromPoints(width, height, platform::Application::screenDpi());
}

bool PixelPointUtils::IsTablet() {
    return IsTablet(platform::Application::screenWidth(), platform::Application::screenHeight(),
                    platform::Application::screenDpi());
}

platform::Vector2 PixelPointUtils::GetPixelsFromPoints(int width, int height, float dpi) {
    // The factor is a whole number: 240 dpi gives 1.5, rounded to 2, and 400 dpi gives 2.5, also
    // rounded to 2.
    float factor = RoundEven(RoundEven(KnownDpi(dpi)) / 160.0f);
    return {RoundEven(factor * static_cast<float>(width)),
            RoundEven(factor * static_cast<float>(height))};
}

bool PixelPointUtils::IsTablet(int screenWidth, int screenHeight, float dpi) {
    // An unknown density would make the diagonal infinite; the usual default stands in.
    float known = KnownDpi(dpi);
    float w = static_cast<float>(screenWidth) / known;
    float h = static_cast<float>(screenHeight) / known;
    float diagonal = std::sqrt(w * w + h * h);
    int longer = std::max(screenWidth, screenHeight);
    int shorter = std::min(screenWidth, screenHeight);
    // Integer division: 2048x1536 gives 1 and passes, 2400x1080 gives 2 and does not.
    int ratio = shorter == 0 ? 0 : longer / shorter;
    return ratio < 2 && diagonal >= 6.5f;
}

}  // namespace framework

/*
 * Converts between RGB and hue, saturation and value, and blends two colours in that space. The
 * hue is handled as six sectors of the wheel, which one conversion builds up and the other splits
 * again. Blending RGB colours converts both ends first and then uses the same hue logic.
 */
#include "game/foundation/math/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace game {

ColorHSV::ColorHSV(const platform::Color& c) : a(c.a) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    v = max;
    // The test avoids dividing by zero for black.
    s = max > 0 ? delta / max : 0;
    if (delta <= 0) {
        h = 0;
        return;
    }
    float sixths;
    if (max == c.r) {
        sixths = (c.g - c.b) / delta;
        // Hues just below red come out negative and are moved to the end of the wheel. For (1, 0,
        // 0.5) the quotient is -0.5, which becomes 5.5 and a hue of about 0.917.
        if (sixths < 0)
            sixths += 6;
    } else if (max == c.g) {
        sixths = (c.b - c.r) / delta + 2;
    } else {
        sixths = (c.r - c.g) / delta + 4;
    }
    h = sixths / 6;
}

ColorHSV::operator platform::Color() const {
    float h6 = h * 6;
    float sector = std::floor(h6);
    float f = h6 - sector;
    float p = v * (1 - s);
    float q = v * (1 - s * f);
    float t = v * (1 - s * (1 - f));
    // Hues outside 0..1 wrap round: hue 1 gives sector 6 and so case 0. fmod keeps the sign, so
    // sector -1 stays negative until the 6 is added, giving case 5.
    int i = static_cast<int>(std::fmod(sector, 6.0f));
    if (i < 0)
        i += 6;
    switch (i) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

ColorHSV ColorHSV::Lerp(const ColorHSV& c1, const ColorHSV& c2, float t) {
    t = platform::mathf::Clamp01(t);
    float start = c1.h, end = c2.h;
    // The end with the smaller hue is raised by a full turn when that path is shorter. From 0.9 to
    // 0.1, the direct distance of 0.8 exceeds 0.2, so the end becomes 1.1.
    if (c1.h < c2.h && (c2.h - c1.h) > ((c1.h + 1) - c2.h)) {
        start = c1.h + 1;
    } else if (c1.h >= c2.h && (c1.h - c2.h) > ((c2.h + 1) - c1.h)) {
        end = c2.h + 1;
    }
    float hue = start + (end - start) * t;
    // Brings a hue that went past a full turn back below 1, so 1.05 becomes 0.05. Without it the
    // constructor would clamp it to 1.
    hue -= std::floor(hue);
    return ColorHSV(hue, c1.s + (c2.s - c1.s) * t, c1.v + (c2.v - c1.v) * t);
}

ColorHSV ColorHSV::Lerp(const platform::Color& c1, const platform::Color& c2, float t) {
    return Lerp(ColorHSV(c1), ColorHSV(c2), t);
}

}  // namespace game

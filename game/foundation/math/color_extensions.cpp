/*
 * Converts colours to and from hex text, shifts their brightness, and replaces single parts of
 * their hue, saturation and value. Parsing strips the prefixes first and then reads pairs of
 * digits, and any failure leads to one exit that logs a warning and returns the default. The
 * functions that replace a part hand back a ColorHSV, so turning it into RGB again is left to the
 * caller.
 */
#include "game/foundation/math/color_extensions.h"

#include <limits>

#include <fmt/format.h>

#include "platform/core/ascii.h"
#include "platform/core/log.h"

namespace game {
namespace {

// Removes every occurrence, scanning once from the left.
std::string RemoveAll(std::string text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The text to remove must not be empty, or i would never advance. Pieces that join up
        // after a removal are not looked at again: "00xx" becomes "0x".
        if (text.compare(i, what.size(), what) == 0) {
            i += what.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

// Both at and at + 1 must lie inside the text. On a bad digit out is left as it was. For example,
// "80" gives 8 * 16 + 0 = 128, stored as 128 / 255.
bool ReadByte(const std::string& text, std::size_t at, float& out) {
    int hi = platform::HexDigit(text[at]), lo = platform::HexDigit(text[at + 1]);
    if (hi < 0 || lo < 0)
        return false;
    out = static_cast<float>(hi * 16 + lo) / 255.0f;
    return true;
}

}  // namespace

std::string ColorExtensions::ColorToHex(platform::Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

platform::Color ColorExtensions::HexToColor(std::string_view hex, platform::Color defaultColor) {
    std::string text = RemoveAll(RemoveAll(std::string(hex), "0x"), "#");
    platform::Color c{0, 0, 0, 1};
    // The length test has to come first, since it keeps the reads up to index 5 inside the text.
    // Characters beyond the sixth are ignored unless there are exactly eight.
    bool ok = text.size() >= 6 && ReadByte(text, 0, c.r) && ReadByte(text, 2, c.g) &&
              ReadByte(text, 4, c.b) && (text.size() != 8 || ReadByte(text, 6, c.a));
    if (!ok) {
        // The warning quotes at most the first 32 characters, however long the input is.
        std::string shown(hex.substr(0, 32));
        platform::Log::Warningf("HexToColor: \"{}\" is not a hex colour, the default is used",
                                shown);
        return defaultColor;
    }
    return c;
}

platform::Color ColorExtensions::ChangeColorBrightness(platform::Color c, float correctionFactor) {
    // A negative factor scales the channel, so 0.2 at -0.5 becomes 0.1. Otherwise the channel
    // covers that share of its distance to 1, so 0.2 at 0.5 becomes 0.2 + 0.8 * 0.5 = 0.6. Factors
    // outside -1..1 can leave the 0..1 range.
    auto shift = [&](float channel) {
        return correctionFactor < 0 ? channel * (1 + correctionFactor)
                                    : channel + (1 - channel) * correctionFactor;
    };
    return {shift(c.r), shift(c.g), shift(c.b), c.a};
}

ColorHSV ColorExtensions::H(platform::Color c, float h) {
    // Writing the field directly bypasses the clamping that the constructors from separate parts
    // apply. S and V work the same way.
    ColorHSV hsv(c);
    hsv.h = h;
    return hsv;
}

ColorHSV ColorExtensions::S(platform::Color c, float s) {
    ColorHSV hsv(c);
    hsv.s = s;
    return hsv;
}

ColorHSV ColorExtensions::V(platform::Color c, float v) {
    ColorHSV hsv(c);
    hsv.v = v;
    return hsv;
}

bool ColorExtensions::IsApproximatelyBlack(platform::Color c) {
    // The limit is the smallest positive float, so a single channel of 1e-6 already fails. Alpha
    // is not considered.
    return c.r + c.g + c.b <= std::numeric_limits<float>::denorm_min();
}

bool ColorExtensions::IsApproximatelyWhite(platform::Color c) {
    // Half a step is about 0.00196, so 0.999 passes and 0.99 does not.
    constexpr float kHalfStep = 0.5f / 255.0f;
    return c.r >= 1 - kHalfStep && c.g >= 1 - kHalfStep && c.b >= 1 - kHalfStep;
}

}  // namespace game

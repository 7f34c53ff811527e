// Colour helpers: hex texts, alpha and channel changes, brightness, hue, saturation and
// value replacements, and black and white tests. Channels are reals 0..1.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/math/color_hsv.h"
#include "platform/core/math.h"
#include "platform/render/color32.h"

namespace game {

class ColorExtensions {
  public:
    ColorExtensions() = delete;

    // "RRGGBB" in upper case; no "#", no alpha.
    static std::string ColorToHex(platform::Color32 color);
    // "RRGGBB" or "RRGGBBAA" after every "0x" and "#" is removed (alpha 255 unless the
    // rest is exactly eight characters). A text that does not read as hex, or is shorter
    // than six characters, gives defaultColor and a logged warning.
    static platform::Color HexToColor(std::string_view hex,
                                      platform::Color defaultColor = platform::Color::White());

    static platform::Color Opaque(platform::Color c) { return c.WithAlpha(1); }
    static platform::Color Invert(platform::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
    static platform::Color ChangeAlpha(platform::Color c, float alpha) {
        return c.WithAlpha(alpha);
    }
    // Red, green and blue of newColor, alpha of c.
    static platform::Color ChangeColor(platform::Color c, platform::Color newColor) {
        return newColor.WithAlpha(c.a);
    }
    // Towards black for a negative factor (-1: black), towards white for a positive one
    // (1: white); alpha kept.
    static platform::Color ChangeColorBrightness(platform::Color c, float correctionFactor);

    // The colour in hue, saturation and value with one part replaced (not clamped).
    static ColorHSV H(platform::Color c, float h);
    static ColorHSV S(platform::Color c, float s);
    static ColorHSV V(platform::Color c, float v);

    static bool IsApproximatelyBlack(platform::Color c);
    // Every one of red, green and blue within half a byte step of 1.
    static bool IsApproximatelyWhite(platform::Color c);
};

}  // namespace game

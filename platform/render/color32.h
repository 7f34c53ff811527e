// A colour as four bytes, the form vertices and pixels carry; conversions to and from
// the float Color and from HTML-style hex text ("#RRGGBB" or "#RRGGBBAA").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    static Color32 FromColor(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Channel-wise product, as a tint multiplies a texel.
    static Color32 Multiply(Color32 x, Color32 y);
    // Largest absolute channel difference (alpha included).
    static int Distance(Color32 x, Color32 y);

    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA"; false (out untouched) otherwise.
    static bool TryParseHex(std::string_view text, Color32& out);
    // "RRGGBB" or "RRGGBBAA" in upper case, no "#".
    std::string ToHex(bool withAlpha = false) const;
};

// Hex parsing into the float colour, for templates and rich-text tags.
bool TryParseHtmlColor(std::string_view text, Color& out);

}  // namespace platform

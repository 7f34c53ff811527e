/*
 * Converts colours between floats, bytes and hex text, and multiplies and compares them in
 * integers.
 */
#include "platform/render/color32.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/ascii.h"

namespace platform {
namespace {
std::uint8_t ToByte(float v) {
    // Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 127.5,
    // then 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color32 Color32::FromColor(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color32 Color32::Multiply(Color32 x, Color32 y) {
    auto m = [](std::uint8_t p, std::uint8_t q) {
        // Adding 127 rounds to nearest, so 255 leaves the other factor unchanged: 255 * 7 = 1785,
        // plus 127 is 1912, and 1912 / 255 gives 7.
        return static_cast<std::uint8_t>((static_cast<unsigned>(p) * q + 127) / 255);
    };
    return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
}

int Color32::Distance(Color32 x, Color32 y) {
    return std::max(
        {std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b), std::abs(x.a - y.a)});
}

bool Color32::TryParseHex(std::string_view text, Color32& out) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return false;
    // Alpha starts at 255, so six digits give an opaque colour. Digits collect here first, which
    // leaves `out` untouched on a bad one.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

std::string Color32::ToHex(bool withAlpha) const {
    if (withAlpha)
        return fmt::format("{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
    return fmt::format("{:02X}{:02X}{:02X}", r, g, b);
}

bool TryParseHtmlColor(std::string_view text, Color& out) {
    Color32 c;
    if (!Color32::TryParseHex(text, c))
        return false;
    out = c.ToColor();
    return true;
}

}  // namespace platform

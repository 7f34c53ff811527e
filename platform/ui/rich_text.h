// Splits marked-up text into runs of one style. Tags: <b>, <i>, <size=N>, <size=N%>
// (of the base size), <color=#RRGGBB> and <color=#RRGGBBAA> (a tag left open runs to the
// end), their closing tags, and inline sprites <sprite=N> from the text's sprite sheet.
// Anything else in angle brackets, and malformed tags, stay as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct RichTextRun {
    std::string text;  // empty for a sprite
    int sprite = -1;   // sprite sheet index for an inline sprite, else -1
    bool bold = false;
    bool italic = false;
    float size = 0;  // font size
    Color color;
    bool operator==(const RichTextRun&) const = default;
};

class RichText {
  public:
    // With richText off the whole string is one run in the base style.
    static std::vector<RichTextRun> Parse(std::string_view text, float baseSize, Color baseColor,
                                          bool richText = true);
    // The text with every recognised tag taken out (sprites as nothing).
    static std::string StripTags(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA"; false when malformed.
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace platform

// Text helpers: trimming and cutting, URL escaping for keys, title case, rich-text
// markup, date and currency texts and a JSON pretty-printer. Texts are UTF-8; lengths
// count characters (code points), never bytes.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/text/culture.h"
#include "platform/core/date_time.h"
#include "platform/core/math.h"

namespace game {

class StringExtensions {
  public:
    StringExtensions() = delete;

    // Without the first exact occurrence of removeString.
    static std::string RemoveFirstInstanceOfString(std::string_view value,
                                                   std::string_view removeString);
    // The first maxLength characters. A negative length on a non-empty text throws
    // std::out_of_range.
    static std::string Truncate(std::string_view value, int maxLength);
    // Without any white space (ASCII and the Unicode space characters).
    static std::string RemoveAllWhiteSpaces(std::string_view str);
    // Percent-encoding of every byte outside printable ASCII and of the URL-reserved
    // characters (lower-case hex); spaces become "%20". Stored keys depend on this.
    static std::string EscapeURL(std::string_view url);
    // Each word's first letter upper case, its other letters lower case; words written
    // entirely in capitals stay as they are. Letters outside ASCII are left alone.
    static std::string ToTitleCase(std::string_view value);

    static std::string ToBold(std::string_view str);
    static std::string ToItalic(std::string_view str);
    static std::string ToSize(std::string_view str, int size);
    static std::string ToColor(std::string_view str, std::string_view clr);
    // "<color=#RRGGBBAA>text</color>" with each channel clamped and rounded to a byte.
    static std::string ToColor(std::string_view str, platform::Color clr);

    // The text as a date: ISO 8601 or the invariant "MM/dd/yyyy[ HH:mm[:ss][ AM|PM]]",
    // else the culture's day, month and year order; defaultValue when neither reads.
    static platform::DateTime StringToDateTime(std::string_view value,
                                               platform::DateTime defaultValue,
                                               const Culture& culture = Culture::Current());
    // The currency symbol of the first specific culture whose region uses the ISO code
    // (any case); the code itself when none does.
    static std::string ToCurrencySymbol(std::string_view isoCode);

    // Indents JSON text by nesting, one member or element a line; never fails, also on
    // malformed input. White space outside strings is replaced by the formatter's own.
    static std::string FormatJson(std::string_view json, std::string_view indent = "  ");
};

}  // namespace game

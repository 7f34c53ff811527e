/*
 * Turns one text into another by scanning it from the front, and reads dates out of texts.
 * SequenceLength walks UTF-8 so that cutting and white-space removal do not split a valid
 * character, while title case, URL escaping and JSON formatting go byte by byte, since ASCII
 * characters never occur inside a multi-byte sequence. The date helpers eat a string_view from the
 * front and report failure by returning false, so StringToDateTime can try one form after another.
 * No state is kept between calls.
 */
#include "game/foundation/text/string_extensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace game {
namespace {

// The length in bytes of the UTF-8 sequence starting at s[i]; a stray byte counts as one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would all pass
    // the b < 0x80 test and count as one.
    auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 0xE2 >> 4 is 0xE, so three bytes.
    std::size_t n = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut off by the end of the text counts as one byte, which also keeps the loop
    // below inside s.
    if (i + n > s.size())
        return 1;
    // Continuation bytes have the form 10xxxxxx. For 0xC3 followed by 'a' the result is 1, so the
    // 'a' is not swallowed.
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

// Joins the payload bits of a sequence. n must come from SequenceLength for the same position, as
// nothing is checked here. Bytes C2 A0 give (0x02 << 6) | 0x20 = 0xA0, the no-break space.
char32_t Decode(std::string_view s, std::size_t i, std::size_t n) {
    auto b = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]));
    };
    switch (n) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// Takes a code point and not a byte: 0xA0 is also the second byte of "à" (C3 A0), so a test on
// single bytes would tear letters apart.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsAsciiLetter(char c) {
    return IsAsciiUpper(c) || IsAsciiLower(c);
}

// Word characters: letters, digits, apostrophes and everything outside ASCII.
bool IsWordChar(char c) {
    // Counting bytes from 0x80 up as word characters keeps a word such as "café" whole instead of
    // ending it at the accent.
    auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '\'';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    // Only ASCII letters are folded.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// Returns a view into the caller's text, so that text must outlive the result. The range from tab
// to carriage return also covers line feed, vertical tab and form feed.
std::string_view Trim(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && ws(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && ws(s.back()))
        s.remove_suffix(1);
    return s;
}

// Reads 1 to maxDigits digits.
bool ReadNumber(std::string_view& s, int maxDigits, int& out) {
    int digits = 0;
    out = 0;
    // Digits beyond maxDigits stay in s, so the separator expected next fails to match: "123/"
    // with two digits reads 12 and leaves "3/". The limit also keeps out from overflowing.
    while (!s.empty() && s.front() >= '0' && s.front() <= '9' && digits < maxDigits) {
        out = out * 10 + (s.front() - '0');
        s.remove_prefix(1);
        ++digits;
    }
    return digits > 0;
}

// Leaves s untouched when the prefix is missing, so callers can use it for optional parts too.
// substr shortens itself to what is left, so a short s simply compares unequal.
bool Consume(std::string_view& s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix)
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

// The month must be 1 to 12, as it indexes the table. By the century rule 2000 is a leap year and
// 1900 is not.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// "d<sep>d<sep>d" in the given order, then optionally " H:mm[:ss][ AM|PM]".
bool ParseCalendarText(std::string_view s, DateOrder order, std::string_view sep,
                       platform::DateTime& out) {
    // An empty separator would match everywhere, and a bare run of digits such as "01312026" would
    // pass for a date.
    if (sep.empty())
        return false;
    int a = 0, b = 0, c = 0;
    // Only the year may have four digits. These are upper limits: "1/5/26" is accepted and means
    // the year 26.
    const int firstDigits = order == DateOrder::YearMonthDay ? 4 : 2;
    const int lastDigits = order == DateOrder::YearMonthDay ? 2 : 4;
    if (!ReadNumber(s, firstDigits, a) || !Consume(s, sep) || !ReadNumber(s, 2, b) ||
        !Consume(s, sep) || !ReadNumber(s, lastDigits, c))
        return false;
    Consume(s, ".");  // some cultures close the date with its separator ("2026. 01. 31.")
    int year = 0, month = 0, day = 0;
    switch (order) {
        case DateOrder::MonthDayYear:
            month = a, day = b, year = c;
            break;
        case DateOrder::DayMonthYear:
            day = a, month = b, year = c;
            break;
        case DateOrder::YearMonthDay:
            year = a, month = b, day = c;
            break;
    }
    int hour = 0, minute = 0, second = 0;
    s = Trim(s);
    if (!s.empty()) {
        if (!ReadNumber(s, 2, hour) || !Consume(s, ":") || !ReadNumber(s, 2, minute))
            return false;
        // Seconds may be left out, but once the second colon is there digits must follow.
        if (Consume(s, ":") && !ReadNumber(s, 2, second))
            return false;
        s = Trim(s);
        if (!s.empty()) {
            bool pm = EqualsIgnoreCase(s, "PM");
            if (!pm && !EqualsIgnoreCase(s, "AM"))
                return false;
            // With a marker the clock has twelve hours, so 0 and 13 are refused. The remainder
            // turns 12 AM into 0 and 12 PM into 12, while 1 PM becomes 13.
            if (hour < 1 || hour > 12)
                return false;
            hour = hour % 12 + (pm ? 12 : 0);
        }
    }
    // The month is tested before DaysInMonth uses it as an index; keep this order.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return false;
    out = platform::DateTime::FromCivil(year, month, day, hour, minute, second);
    return true;
}

bool ParseInvariant(std::string_view s, platform::DateTime& out) {
    // A copy, because the separator at position 10 may be overwritten below.
    std::string text(s);
    if (platform::DateTime::TryParseIso(text, out))
        return true;
    // "2026-01-31 12:34:56" becomes the ISO form with a 'T'. The size test comes first so that
    // positions 4 and 10 exist.
    if (text.size() > 10 && text[4] == '-' && text[10] == ' ') {
        text[10] = 'T';
        if (platform::DateTime::TryParseIso(text, out))
            return true;
    }
    // A date alone is read as midnight of that day.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' &&
        platform::DateTime::TryParseIso(text + "T00:00:00", out))
        return true;
    return ParseCalendarText(s, DateOrder::MonthDayYear, "/", out);
}

std::uint8_t ToByte(float channel) {
    // Clamping comes first so that the cast stays within 0 to 255. In the default rounding mode
    // halves go to the even number: 0.5 gives 127.5 and then 128.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string StringExtensions::RemoveFirstInstanceOfString(std::string_view value,
                                                          std::string_view removeString) {
    std::string out(value);
    if (removeString.empty())
        return out;
    std::size_t at = out.find(removeString);
    if (at != std::string::npos)
        out.erase(at, removeString.size());
    return out;
}

std::string StringExtensions::Truncate(std::string_view value, int maxLength) {
    // Must stay ahead of the length check, so that an empty text with a negative length does not
    // throw.
    if (value.empty())
        return {};
    if (maxLength < 0)
        throw std::out_of_range("Truncate: the length must not be negative");
    // i counts bytes while chars counts characters: "héllo" cut to 2 ends with i = 3, as "é" takes
    // two bytes.
    std::size_t i = 0;
    for (int chars = 0; i < value.size() && chars < maxLength; ++chars)
        i += SequenceLength(value, i);
    return std::string(value.substr(0, i));
}

std::string StringExtensions::RemoveAllWhiteSpaces(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size();) {
        std::size_t n = SequenceLength(str, i);
        if (!IsWhiteSpace(Decode(str, i, n)))
            out.append(str.substr(i, n));
        i += n;
    }
    return out;
}

std::string StringExtensions::EscapeURL(std::string_view url) {
    static constexpr std::string_view kReserved = "@&;:<=>?\"'/\\!#%+$,{}|^[]`";
    std::string out;
    // Each input byte yields at most three output bytes, so this avoids regrowing.
    out.reserve(url.size() * 3);
    for (char ch : url) {
        auto b = static_cast<unsigned char>(ch);
        if (b == ' ') {
            out += "%20";
        } else if (b < 32 || b > 126 || kReserved.find(ch) != std::string_view::npos) {
            out += fmt::format("%{:02x}", b);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

std::string StringExtensions::ToTitleCase(std::string_view value) {
    std::string out(value);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsWordChar(out[i])) {
            ++i;
            continue;
        }
        // i and end enclose one word. It is scanned to its end before any letter changes, because
        // a lower-case letter may come late, as in "NASa".
        std::size_t end = i;
        bool hasLower = false, hasLetter = false;
        while (end < out.size() && IsWordChar(out[end])) {
            hasLower |= IsAsciiLower(out[end]);
            hasLetter |= IsAsciiLetter(out[end]);
            ++end;
        }
        if (hasLetter && hasLower) {  // a word in capitals is an acronym: left alone
            for (std::size_t k = i; k < end; ++k) {
                char& c = out[k];
                // Only the first character can be raised: in "1st" that is the digit, so the word
                // stays "1st".
                if (k == i && IsAsciiLower(c))
                    c = static_cast<char>(c - 'a' + 'A');
                else if (k != i && IsAsciiUpper(c))
                    c = static_cast<char>(c - 'A' + 'a');
            }
        }
        i = end;
    }
    return out;
}

std::string StringExtensions::ToBold(std::string_view str) {
    return fmt::format("<b>{}</b>", str);
}

std::string StringExtensions::ToItalic(std::string_view str) {
    return fmt::format("<i>{}</i>", str);
}

std::string StringExtensions::ToSize(std::string_view str, int size) {
    return fmt::format("<size={}>{}</size>", size, str);
}

std::string StringExtensions::ToColor(std::string_view str, std::string_view clr) {
    return fmt::format("<color={}>{}</color>", clr, str);
}

std::string StringExtensions::ToColor(std::string_view str, platform::Color clr) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(clr.r), ToByte(clr.g),
                       ToByte(clr.b), ToByte(clr.a), str);
}

platform::DateTime StringExtensions::StringToDateTime(std::string_view value,
                                                      platform::DateTime defaultValue,
                                                      const Culture& culture) {
    std::string_view text = Trim(value);
    if (text.empty())
        return defaultValue;
    platform::DateTime parsed;
    // The invariant form wins over the culture: "03/04/2026" is March 4 even where the day comes
    // first, while "13/04/2026" fails here and is left to the culture's order.
    if (ParseInvariant(text, parsed))
        return parsed;
    if (ParseCalendarText(text, culture.dateOrder, culture.dateSeparator, parsed))
        return parsed;
    return defaultValue;
}

std::string StringExtensions::ToCurrencySymbol(std::string_view isoCode) {
    for (const auto& c : Culture::SpecificCultures())
        if (c.region && EqualsIgnoreCase(c.region->isoCurrencySymbol, isoCode))
            return c.region->currencySymbol;
    return std::string(isoCode);
}

std::string StringExtensions::FormatJson(std::string_view json, std::string_view indent) {
    // A negative depth gives an empty text, which lets surplus closing brackets through without
    // harm.
    auto indents = [&](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += indent;
        return s;
    };
    int indentation = 0;
    int quoteCount = 0;
    int escapeCount = 0;  // 1 right after a backslash that escapes the next character
    std::string out;
    out.reserve(json.size() * 2);
    for (char ch : json) {
        // An escaped backslash clears the count and does not start a new escape, so in \\" the
        // quote still ends the string.
        bool escaped = escapeCount > 0;
        if (escaped) {
            escapeCount = 0;
        } else if (ch == '\\') {
            escapeCount = 1;
        }
        // An even number of quotes so far means outside a string. The count is taken before this
        // character, but quotes themselves are copied either way.
        int quotes = quoteCount;
        if (ch == '"' && !escaped)
            ++quoteCount;
        bool unquoted = quotes % 2 == 0;

        bool space = ch == ' ' || (ch >= '\t' && ch <= '\r');
        if (ch == ':' && unquoted) {
            out += ": ";
        } else if (space && unquoted) {
        } else if (ch == ',' && unquoted) {
            out += ",\n" + indents(indentation);
        } else if ((ch == '{' || ch == '[') && unquoted) {
            ++indentation;
            out.push_back(ch);
            out += "\n" + indents(indentation);
        } else if ((ch == '}' || ch == ']') && unquoted) {
            // The depth falls before the line break so that the bracket lines up with the line
            // that opened it; "{}" becomes an opening line, an indented blank line and a closing
            // line.
            --indentation;
            out += "\n" + indents(indentation);
            out.push_back(ch);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

}  // namespace game

// Character helpers that look at ASCII only, whatever the process's locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The value of one hexadecimal digit, either case; -1 for any other character.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A to Z lowered; every other byte as it is.
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal when lowering A to Z makes them so.
constexpr bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// Outside text made safe for a log line: printable ASCII as it is, a backslash doubled,
// every other byte as \xNN (so no terminal escape or line break gets through), cut after
// maxBytes input bytes with "..." to say so.
inline std::string AsciiPrintable(std::string_view text, std::size_t maxBytes = 80) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    const std::size_t shown = text.size() < maxBytes ? text.size() : maxBytes;
    out.reserve(shown + 3);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    if (shown < text.size())
        out += "...";
    return out;
}

}  // namespace platform

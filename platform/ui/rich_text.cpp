/*
 * Turns tagged text into a flat list of styled runs in one pass from left to right. Parse cuts the
 * input at angle brackets, has ReadTag classify each bracketed body, and keeps the open styles in
 * a State that later pieces are stamped with. Text that is not a recognised tag goes through the
 * same append path as plain text, so nothing is lost and neighbouring pieces of equal style merge.
 * No input is an error: bad tags stay visible and stray closing tags have no effect.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <cstdlib>

#include "platform/core/ascii.h"

namespace platform {
namespace {

// Copies the view because strtof needs a terminated string. The whole string has to be consumed,
// so "12px" fails, and the value must lie in 0 to 10000, which also shuts out infinity.
bool ParseNumber(std::string_view s, float& out) {
    if (s.empty() || s.size() > 16)
        return false;
    std::string tmp(s);
    char* end = nullptr;
    float v = std::strtof(tmp.c_str(), &end);
    if (end != tmp.c_str() + tmp.size())
        return false;
    if (!(v >= 0) || v > 10000)
        return false;  // also rejects NaN
    out = v;
    return true;
}

// Six characters at most cannot overflow an int. A false result may still have written to out, as
// "12x" stores 12 before the end check fails, so callers must test the result.
bool ParseIndex(std::string_view s, int& out) {
    if (s.empty() || s.size() > 6)
        return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

// Bold and italic are nesting depths, since their tags carry no value. Size and colour are stacks,
// so a closing tag brings back the value of the enclosing tag.
struct State {
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

enum class Tag { None, Bold, EndBold, Italic, EndItalic, Size, EndSize, Color, EndColor, Sprite };

// The other fields mean something only for the matching tag kind; Tag::None tells Parse to keep
// the source text.
struct ParsedTag {
    Tag tag = Tag::None;
    float size = 0;
    Color color;
    int sprite = -1;
};

// Reads the tag body (between the brackets) against the base size.
ParsedTag ReadTag(std::string_view body, float baseSize) {
    ParsedTag t;
    if (AsciiEqualsIgnoreCase(body, "b"))
        t.tag = Tag::Bold;
    else if (AsciiEqualsIgnoreCase(body, "/b"))
        t.tag = Tag::EndBold;
    else if (AsciiEqualsIgnoreCase(body, "i"))
        t.tag = Tag::Italic;
    else if (AsciiEqualsIgnoreCase(body, "/i"))
        t.tag = Tag::EndItalic;
    else if (AsciiEqualsIgnoreCase(body, "/size"))
        t.tag = Tag::EndSize;
    else if (AsciiEqualsIgnoreCase(body, "/color"))
        t.tag = Tag::EndColor;
    if (t.tag != Tag::None)
        return t;
    auto eq = body.find('=');
    if (eq == std::string_view::npos)
        return t;
    std::string_view name = body.substr(0, eq);
    std::string_view value = body.substr(eq + 1);
    // Strips one pair of matching quotes. The length check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (AsciiEqualsIgnoreCase(name, "size")) {
        // A percentage refers to the base size, not to the enclosing size tag: with base 40, "50%"
        // gives 20 even inside a size of 10.
        bool percent = !value.empty() && value.back() == '%';
        float v;
        if (!ParseNumber(percent ? value.substr(0, value.size() - 1) : value, v))
            return t;
        t.tag = Tag::Size;
        t.size = percent ? baseSize * v / 100.0f : v;
    } else if (AsciiEqualsIgnoreCase(name, "color")) {
        if (RichText::ParseHexColor(value, t.color))
            t.tag = Tag::Color;
    } else if (AsciiEqualsIgnoreCase(name, "sprite")) {
        if (ParseIndex(value, t.sprite))
            t.tag = Tag::Sprite;
    }
    return t;
}

}  // namespace

// Writes out only on success. For "#FF8000" the pairs give 255, 128 and 0, so red is 1, green
// about 0.502 and blue 0, while alpha keeps its default of 1.
bool RichText::ParseHexColor(std::string_view hex, Color& out) {
    if (hex.empty() || hex.front() != '#')
        return false;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return false;
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, float baseSize, Color baseColor,
                                         bool richText) {
    std::vector<RichTextRun> runs;
    if (!richText) {
        if (!text.empty())
            runs.push_back({std::string(text), -1, false, false, baseSize, baseColor});
        return runs;
    }
    State st;
    auto current = [&]() {
        RichTextRun r;
        r.bold = st.bold > 0;
        r.italic = st.italic > 0;
        r.size = st.sizes.empty() ? baseSize : st.sizes.back();
        if (st.colors.empty()) {
            r.color = baseColor;
        } else {
            // A tag sets the colour; the text's own alpha still fades it.
            Color c = st.colors.back();
            r.color = {c.r, c.g, c.b, c.a * baseColor.a};
        }
        return r;
    };
    // Extends the last run when the style is unchanged, so "1 < 2", which arrives in three pieces,
    // ends up as one run. Sprite runs are never extended, as they hold no text.
    auto append = [&](std::string_view piece) {
        if (piece.empty())
            return;
        RichTextRun style = current();
        if (!runs.empty()) {
            RichTextRun& last = runs.back();
            if (last.sprite < 0 && last.bold == style.bold && last.italic == style.italic &&
                last.size == style.size && last.color == style.color) {
                last.text.append(piece);
                return;
            }
        }
        style.text = std::string(piece);
        runs.push_back(std::move(style));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, open - i));
        std::size_t close = text.find('>', open + 1);
        std::size_t nextOpen = text.find('<', open + 1);
        // Without a closing bracket, or with another opening one before it, this bracket is
        // literal. In "1 < 2 <b>x" the first is kept as text and the scan resumes right after it,
        // so the later tag still works.
        if (close == std::string_view::npos ||
            (nextOpen != std::string_view::npos && nextOpen < close)) {
            append("<");
            i = open + 1;
            continue;
        }
        ParsedTag tag = ReadTag(text.substr(open + 1, close - open - 1), baseSize);
        switch (tag.tag) {
            case Tag::None:
                append(text.substr(open, close - open + 1));
                break;
            case Tag::Bold:
                ++st.bold;
                break;
            // The depth never drops below zero. Otherwise a stray closing tag would cancel the
            // next opening one.
            case Tag::EndBold:
                if (st.bold > 0)
                    --st.bold;
                break;
            case Tag::Italic:
                ++st.italic;
                break;
            case Tag::EndItalic:
                if (st.italic > 0)
                    --st.italic;
                break;
            case Tag::Size:
                st.sizes.push_back(tag.size);
                break;
            case Tag::EndSize:
                if (!st.sizes.empty())
                    st.sizes.pop_back();
                break;
            case Tag::Color:
                st.colors.push_back(tag.color);
                break;
            case Tag::EndColor:
                if (!st.colors.empty())
                    st.colors.pop_back();
                break;
            // A sprite takes the current size and colour and gets its own run, even next to
            // another sprite.
            case Tag::Sprite: {
                RichTextRun r = current();
                r.sprite = tag.sprite;
                runs.push_back(std::move(r));
                break;
            }
        }
        i = close + 1;
    }
    return runs;
}

// The size and colour passed here do not matter, as only the text is kept. Malformed and unknown
// tags remain in the result.
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const auto& r : Parse(text, 1, Color::White(), true))
        out += r.text;
    return out;
}

}  // namespace platform

/*
 * Compares the text helpers with exact expected texts, mostly by looping over tables of inputs and
 * results. Most loops stream the input into the failure message, so a broken row can be found. The
 * expected bytes rest on non-ASCII literals being stored as UTF-8. Currency and date cases also
 * depend on the culture data, with cultures picked by name for dates so that the machine's current
 * culture plays no part.
 */
#include "game/foundation/text/string_extensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

using platform::Color;
using platform::DateTime;

TEST(RichText, MarkupWrapsTheTextExactly) {
    EXPECT_EQ(StringExtensions::ToBold("hi"), "<b>hi</b>");
    EXPECT_EQ(StringExtensions::ToItalic("hi"), "<i>hi</i>");
    EXPECT_EQ(StringExtensions::ToSize("hi", 42), "<size=42>hi</size>");
    EXPECT_EQ(StringExtensions::ToColor("hi", "red"), "<color=red>hi</color>");
    EXPECT_EQ(StringExtensions::ToColor("hi", "#ff000080"), "<color=#ff000080>hi</color>");
    struct Case {
        Color color;
        const char* expected;
    };
    // 0.5 * 255 = 127.5 rounds to 128 (80 in hex) and 0.25 * 255 = 63.75 to 64 (40). The last row
    // goes from bytes to floats and back, which needs rounding rather than cutting off.
    const Case cases[] = {
        {{1, 0, 0, 1}, "<color=#FF0000FF>x</color>"},
        {{0.5f, 0.25f, 0, 0}, "<color=#80400000>x</color>"},
        {{2, -1, 1.5f, 0.2f}, "<color=#FF00FF33>x</color>"},  // clamped
        {{26 / 255.0f, 188 / 255.0f, 156 / 255.0f, 1}, "<color=#1ABC9CFF>x</color>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::ToColor("x", c.color), c.expected);
    // The inner markup passes through the outer call unchanged, so calls can be nested.
    EXPECT_EQ(StringExtensions::ToBold(StringExtensions::ToColor("Lv 3", "yellow")),
              "<b><color=yellow>Lv 3</color></b>");
}

TEST(TextHelpers, CuttingRemovingAndWhiteSpace) {
    struct TruncateCase {
        const char* value;
        int max;
        const char* expected;
    };
    // The two empty rows show that an empty text wins over the length, even a negative one. "hé"
    // is two characters but three bytes.
    const TruncateCase truncations[] = {
        {"", 3, ""},
        {"", -1, ""},
        {"abc", 5, "abc"},
        {"abc", 3, "abc"},
        {"abcdef", 2, "ab"},
        {"abc", 0, ""},
        {"héllo", 2, "hé"},  // characters, not bytes
        {"日本語テキスト", 3, "日本語"},
    };
    for (const auto& c : truncations)
        EXPECT_EQ(StringExtensions::Truncate(c.value, c.max), c.expected)
            << c.value << " " << c.max;
    EXPECT_THROW(StringExtensions::Truncate("abc", -1), std::out_of_range);

    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("a-b-c", "-"), "ab-c");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abc", "x"), "abc");
    // The search is case-sensitive: "Abc" is passed over, the later "abc" goes, and the space
    // before it stays.
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("Abc abc", "abc"), "Abc ");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abc", ""), "abc");

    EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces(" a \t b\r\n c "), "abc");
    // The two spaces here take two and three bytes. "€" starts with the same byte, E2, as U+2009
    // and must survive, so whole code points have to be compared.
    EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces("1\u00A0000\u2009€"), "1000€");
    EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces("日本 語"), "日本語");
}

TEST(TextHelpers, TitleCaseKeepsAcronyms) {
    // "hELLO" has one lower-case letter and so is not taken for an acronym. The apostrophe belongs
    // to its word, which keeps the "t" of "don't" small, while a hyphen starts a new word.
    const std::pair<const char*, const char*> cases[] = {
        {"hello world", "Hello World"},     {"hELLO wORLD", "Hello World"},
        {"NASA rocks", "NASA Rocks"},       {"don't stop", "Don't Stop"},
        {"level-up now", "Level-Up Now"},   {"", ""},
        {"  two  spaces", "  Two  Spaces"}, {"1st place", "1st Place"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(StringExtensions::ToTitleCase(in), out) << in;
}

TEST(TextHelpers, UrlEscapingOfKeys) {
    // "é" is two bytes in UTF-8 and so gives two escapes. Since stored keys use this form, a
    // change to an expected text here also changes keys already in use.
    const std::pair<const char*, const char*> cases[] = {
        {"abc-XYZ_0.9~*()", "abc-XYZ_0.9~*()"},
        {"a b", "a%20b"},
        {"a+b", "a%2bb"},
        {"k=v&x;y", "k%3dv%26x%3by"},
        {"@:<>?\"'/\\!#%$,{}|^[]`",
         "%40%3a%3c%3e%3f%22%27%2f%5c%21%23%25%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"tab\there", "tab%09here"},
        {"é", "%c3%a9"},
        {"Achievement Key 10", "Achievement%20Key%2010"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(StringExtensions::EscapeURL(in), out) << in;
}

TEST(TextHelpers, CurrencySymbolsByIsoCode) {
    // A code without a region and an empty code both come back as they were given.
    const std::pair<const char*, const char*> cases[] = {
        {"USD", "$"}, {"usd", "$"}, {"EUR", "€"},   {"GBP", "£"},
        {"JPY", "¥"}, {"TRY", "₺"}, {"XYZ", "XYZ"}, {"", ""},
    };
    for (const auto& [iso, symbol] : cases)
        EXPECT_EQ(StringExtensions::ToCurrencySymbol(iso), symbol) << iso;
}

TEST(TextHelpers, DatesReadInvariantFormsThenTheCulturesOrder) {
    // Differs from every date expected from a successful reading, so falling back cannot be
    // mistaken for parsing.
    const DateTime fallback = DateTime::FromCivil(2000, 1, 1);
    const Culture us = Culture::FromName("en-US");
    const Culture de = Culture::FromName("de-DE");
    struct Case {
        const char* text;
        const Culture* culture;
        DateTime expected;
    };
    // The offset row moves to UTC: 12:34 at +02:00 is 10:34. Slashed dates read month first even
    // for de-DE. A bad time such as 25:00 rejects the whole text instead of keeping its date.
    const Case cases[] = {
        {"2026-01-31T12:34:56Z", &de, DateTime::FromCivil(2026, 1, 31, 12, 34, 56)},
        {"2026-01-31T12:34:56.5+02:00", &de, DateTime::FromCivil(2026, 1, 31, 10, 34, 56, 500)},
        {"2026-01-31 12:34:56", &de, DateTime::FromCivil(2026, 1, 31, 12, 34, 56)},
        {"2026-01-31", &de, DateTime::FromCivil(2026, 1, 31)},
        {"01/31/2026 12:34:56", &de, DateTime::FromCivil(2026, 1, 31, 12, 34, 56)},
        {"1/31/2026 1:05:00 PM", &us, DateTime::FromCivil(2026, 1, 31, 13, 5, 0)},
        {"12/1/2026 12:00 AM", &us, DateTime::FromCivil(2026, 12, 1, 0, 0, 0)},
        {"31.01.2026 08:15", &de, DateTime::FromCivil(2026, 1, 31, 8, 15, 0)},
        {"  31.01.2026  ", &de, DateTime::FromCivil(2026, 1, 31)},
        {"31.01.2026", &us, fallback},  // not a date in either form
        {"02/30/2026", &us, fallback},  // no such day
        {"13/01/2026", &us, fallback},
        {"yesterday", &us, fallback},
        {"", &us, fallback},
        {"01/31/2026 25:00", &us, fallback},
    };
    // Only the moment is compared, not the whole DateTime value.
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::StringToDateTime(c.text, fallback, *c.culture).unixMilliseconds,
                  c.expected.unixMilliseconds)
            << c.text;
}

TEST(JsonFormatting, CompactObjectBecomesIndentedLines) {
    // The empty array still opens a level: after "[" comes a line of four spaces at depth 2, then
    // "]" at depth 1.
    EXPECT_EQ(StringExtensions::FormatJson(R"({"a":1,"b":[]})"),
              "{\n  \"a\": 1,\n  \"b\": [\n    \n  ]\n}");
    EXPECT_EQ(StringExtensions::FormatJson(R"({"a":{"b":[1,2]}})", "\t"),
              "{\n\t\"a\": {\n\t\t\"b\": [\n\t\t\t1,\n\t\t\t2\n\t\t]\n\t}\n}");
    // White space outside strings is replaced; inside strings, with escaped quotes and
    // brackets, it stays.
    EXPECT_EQ(StringExtensions::FormatJson("{ \"t\" : \"a, b: {c}\" }"),
              "{\n  \"t\": \"a, b: {c}\"\n}");
    // The comma after "hi" stays in its line because the escaped quote before it does not end the
    // string.
    EXPECT_EQ(StringExtensions::FormatJson(R"({"q":"say \"hi, there\"","n":2})"),
              "{\n  \"q\": \"say \\\"hi, there\\\"\",\n  \"n\": 2\n}");
    // A string ending in an escaped backslash closes normally.
    EXPECT_EQ(StringExtensions::FormatJson(R"({"p":"C:\\","n":2})"),
              "{\n  \"p\": \"C:\\\\\",\n  \"n\": 2\n}");
    // An escaped backslash before an escaped quote: the string runs on to the real end.
    EXPECT_EQ(StringExtensions::FormatJson(R"({"p":"a\\\"{b","n":1})"),
              "{\n  \"p\": \"a\\\\\\\"{b\",\n  \"n\": 1\n}");
    // Malformed input never fails: a surplus bracket makes the depth negative.
    EXPECT_EQ(StringExtensions::FormatJson("]]1"), "\n]\n]1");
    EXPECT_EQ(StringExtensions::FormatJson(""), "");
}

}  // namespace
}  // namespace game

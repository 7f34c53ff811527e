/*
 * Pins down what Json::Parse accepts and what it refuses: text that is too deep, too large or
 * malformed must come back with a reason and a null value. Nested and NestedObjects build text of
 * an exact depth, so the table can stand on both sides of the default limit. Accepted documents
 * are also dumped and parsed again, which checks Parse and Dump as a pair.
 */
#include "platform/json/json.h"

#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Nested(2) gives [[]]: the innermost array is empty, so the depth equals the number of openers.
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

// NestedObjects(2) gives {"a":{"a":1}}. The innermost member needs some value, and the scalar 1
// adds no level.
std::string NestedObjects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "{\"a\":";
    s += "1";
    s += std::string(static_cast<std::size_t>(depth), '}');
    return s;
}

// text is a std::string because one case holds a NUL byte, which a C string would end at.
struct ParseCase {
    const char* name;
    std::string text;
    bool ok;
    const char* error;  // part of the reason when refused
};

class JsonParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(JsonParseTest, AcceptsOrRefusesWithAReason) {
    const ParseCase& c = GetParam();
    JsonParseResult r = Json::Parse(c.text);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (c.ok) {
        EXPECT_TRUE(r.error.empty());
        // A document that passed can be dumped and copied safely.
        nlohmann::json copy = r.value;
        // Compares parsed values rather than text, so spacing in the dump does not matter.
        EXPECT_EQ(Json::Parse(Json::Dump(copy)).value, r.value);
    } else {
        EXPECT_TRUE(r.value.is_null());
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// MixedPastTheLimit is one array around 64 objects, so both kinds must share one count. In
// EscapedBackslashEndsTheString the literal's own bracket replaces the one substr drops, leaving
// exactly 64. StrayClosers puts four closers before 65 openers: a counter allowed to fall to -4
// would peak at 61 and miss the excess.
INSTANTIATE_TEST_SUITE_P(
    Inputs, JsonParseTest,
    ::testing::Values(
        ParseCase{"Object", R"({"a":[1,2,{"b":"c"}],"d":null})", true, ""},
        ParseCase{"ArraysAtTheLimit", Nested(64), true, ""},
        ParseCase{"ArraysPastTheLimit", Nested(65), false, "nested deeper than the limit of 64"},
        ParseCase{"ObjectsAtTheLimit", NestedObjects(64), true, ""},
        ParseCase{"ObjectsPastTheLimit", NestedObjects(65), false, "nested deeper"},
        ParseCase{"MixedPastTheLimit", "[" + NestedObjects(64) + "]", false, "nested deeper"},
        ParseCase{"MillionOpenBrackets", std::string(1000000, '['), false, "nested deeper"},
        ParseCase{"BracketsInsideStringsDoNotCount",
                  "[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]", true, ""},
        ParseCase{"EscapedBackslashEndsTheString", "[\"\\\\\"," + Nested(64).substr(1), true, ""},
        ParseCase{"StrayClosersDoNotHideDepth", "]]]]" + Nested(65), false, "nested deeper"},
        ParseCase{"Empty", "", false, "empty"},
        ParseCase{"CutShort", R"({"a":[1,2)", false, "malformed"},
        ParseCase{"TrailingGarbage", R"({"a":1} x)", false, "malformed"},
        ParseCase{"Comment", "{} // note", false, "malformed"},
        ParseCase{"NumberOverflow", "[1e999]", false, "malformed"},
        ParseCase{"InvalidUtf8", "[\"\xff\xfe\"]", false, "malformed"},
        ParseCase{"NulByte", std::string("[1,\0 2]", 7), false, "malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonLimitsTest, SizeLimitIsCheckedBeforeParsing) {
    JsonLimits limits{.maxBytes = 16, .maxDepth = 4};
    // 11 bytes and three levels, so within both limits. The next text is 20 bytes and breaks the
    // size limit alone; the one after is 11 bytes but five levels deep.
    EXPECT_TRUE(Json::Parse(R"({"a":[[1]]})", limits));
    JsonParseResult big = Json::Parse(R"({"a":"0123456789ab"})", limits);
    EXPECT_FALSE(big);
    EXPECT_NE(big.error.find("larger than the limit of 16 bytes"), std::string::npos) << big.error;
    JsonParseResult deep = Json::Parse("[[[[[1]]]]]", limits);
    EXPECT_NE(deep.error.find("limit of 4"), std::string::npos) << deep.error;

    // The default size limit holds for a document that is otherwise fine.
    std::string huge = "\"" + std::string(JsonLimits{}.maxBytes, 'x') + "\"";
    // The two quotes put the text two bytes over the limit.
    EXPECT_NE(Json::Parse(huge).error.find("larger than"), std::string::npos);
}

// The byte 0xff cannot occur in UTF-8, and nlohmann's default dump throws on it. Parsing the
// output again shows that Dump wrote valid UTF-8, since Parse refuses anything else.
TEST(JsonDumpTest, InvalidUtf8BuiltInCodeDoesNotThrow) {
    nlohmann::json j = {{"name", std::string("bad\xff")}};
    std::string out;
    EXPECT_NO_THROW(out = Json::Dump(j));
    EXPECT_TRUE(Json::Parse(out)) << out;
}

}  // namespace
}  // namespace platform

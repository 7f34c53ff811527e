/*
 * Checks the mapping between JSON and C++ records through two sample records, where a Tree holds
 * Leaf members and each record lists its keys in a static Fields() table. Parameterised cases feed
 * one JSON text at a time to FromJson and compare either success or part of the error message. The
 * remaining tests cover defaults, in-place reads, a write followed by a read back, and parsing
 * from raw text. The tests share no state, so they can run in any order.
 */
#include "framework/config/json_record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace framework {
namespace {

// The one-byte underlying type matters: the value 300 in the read cases does not fit in 0 to 255
// and has to be refused rather than wrapped to 44.
enum class Shade : std::uint8_t { Light = 0, Dark = 1 };

// The defaults are neither zero nor empty, so a member left alone by a read can be told from one
// that was cleared. The key "Label" differs in case from the member, which lets the tests show
// that the table's spelling decides.
struct Leaf {
    int count = 7;
    std::string label = "leaf";
    static const JsonFields<Leaf>& Fields() {
        static const JsonFields<Leaf> fields{{"count", &Leaf::count}, {"Label", &Leaf::label}};
        return fields;
    }
};

// A record with every kind of member the mapping reads.
struct Tree {
    bool enabled = true;
    std::int64_t big = 1;
    float ratio = 0.5f;
    double precise = 2.0;
    Shade shade = Shade::Light;
    Leaf leaf;
    std::vector<Leaf> leaves;
    // Starts with a text, so an explicit null in the JSON, which empties it, gives a different
    // result from a missing key, which keeps "none".
    std::optional<std::string> note = std::string("none");
    std::map<std::string, int> weights;
    nlohmann::json extra;
    static const JsonFields<Tree>& Fields() {
        static const JsonFields<Tree> fields{
            {"enabled", &Tree::enabled}, {"big", &Tree::big},     {"ratio", &Tree::ratio},
            {"precise", &Tree::precise}, {"shade", &Tree::shade}, {"leaf", &Tree::leaf},
            {"leaves", &Tree::leaves},   {"note", &Tree::note},   {"weights", &Tree::weights},
            {"extra", &Tree::extra},
        };
        return fields;
    }
};

struct ReadCase {
    const char* name;
    const char* json;
    const char* errorPart;  // null when the read succeeds
};

class JsonRecordReadTest : public ::testing::TestWithParam<ReadCase> {};

// Runs once per ReadCase. With a null errorPart the read must give a record; otherwise it must
// give none, and the message must contain errorPart, usually the quoted path of the faulty member.
TEST_P(JsonRecordReadTest, StrictReadNamesTheFaultyPath) {
    const ReadCase& c = GetParam();
    std::string error;
    std::optional<Tree> tree = JsonRecord::FromJson<Tree>(nlohmann::json::parse(c.json), &error);
    if (!c.errorPart) {
        EXPECT_TRUE(tree) << error;
        return;
    }
    EXPECT_FALSE(tree);
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
}

// Number cases turn on whether the value fits the member: 3.0 has no fraction and reads as an
// integer, 3.5 does not, and 1e300 is a valid double but far above the largest float, about
// 3.4e38. In NullOnlyForOptional both members are null, yet the error must name "enabled", so the
// null for the optional "note" was accepted. Paths join nested keys with a dot and give list
// positions from zero, as in "leaves[1].count".
INSTANTIATE_TEST_SUITE_P(
    Values, JsonRecordReadTest,
    ::testing::Values(
        ReadCase{"Empty", "{}", nullptr},
        ReadCase{"IntegralFloatAsInteger", R"({"big": 3.0})", nullptr},
        ReadCase{"FractionAsInteger", R"({"big": 3.5})", "\"big\""},
        ReadCase{"NumberAsBool", R"({"enabled": 1})",
                 "\"enabled\" is an integer, expected a boolean"},
        ReadCase{"TextAsFloat", R"({"ratio": "0.5"})", "\"ratio\""},
        ReadCase{"FloatOutOfRange", R"({"ratio": 1e300})", "\"ratio\""},
        ReadCase{"EnumOutOfItsType", R"({"shade": 300})", "\"shade\""},
        ReadCase{"EnumAsText", R"({"shade": "Dark"})", "\"shade\""},
        ReadCase{"NestedWrongType", R"({"leaf": {"Label": 5}})", "\"leaf.Label\""},
        ReadCase{"NestedNotAnObject", R"({"leaf": [1]})", "\"leaf\" is an array"},
        ReadCase{"ElementWrongType", R"({"leaves": [{"count": 1}, {"count": true}]})",
                 "\"leaves[1].count\""},
        ReadCase{"ListNotAnArray", R"({"leaves": {"count": 1}})", "\"leaves\""},
        ReadCase{"MapValueWrongType", R"({"weights": {"a": 1, "b": "x"}})", "\"weights.b\""},
        ReadCase{"NullOnlyForOptional", R"({"note": null, "enabled": null})",
                 "\"enabled\" is null"},
        ReadCase{"AnyJsonForFreeForm", R"({"extra": {"deep": [1, {"x": null}]}})", nullptr},
        ReadCase{"NotAnObject", "[1, 2]", "record"}));

TEST(JsonRecordTest, MissingKeysTakeTheCodedDefaultsAndKeysAreCaseSensitive) {
    auto tree = JsonRecord::FromJson<Tree>(nlohmann::json::parse(
        R"({"Enabled": false, "leaf": {"label": "lower", "Label": "upper"}, "unknown": 1,
            "leaves": [{"count": 2}], "shade": 1, "note": null, "weights": {"w": 3}})"));
    // ASSERT ends the test here on failure, because the lines below dereference the optional. The
    // size check on the list protects the index 0 in the same way.
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->enabled);  // "Enabled" is not "enabled"
    EXPECT_EQ(tree->leaf.label, "upper");
    EXPECT_EQ(tree->leaf.count, 7);
    ASSERT_EQ(tree->leaves.size(), 1u);
    EXPECT_EQ(tree->leaves[0].count, 2);
    EXPECT_EQ(tree->leaves[0].label, "leaf");  // elements start from their own defaults
    EXPECT_EQ(tree->shade, Shade::Dark);
    EXPECT_EQ(tree->note, std::nullopt);
    EXPECT_EQ(tree->weights.at("w"), 3);
}

// One bad member must leave the whole target untouched. "enabled" stands before "big" in the table
// and is valid by itself, so a reader that stored members as it went would have turned it to false
// before failing on "big".
TEST(JsonRecordTest, ReadIntoIsAllOrNothing) {
    Tree tree;
    tree.big = 40;
    EXPECT_FALSE(JsonRecord::ReadInto(nlohmann::json{{"enabled", false}, {"big", "x"}}, tree));
    EXPECT_TRUE(tree.enabled);
    EXPECT_EQ(tree.big, 40);
    EXPECT_TRUE(JsonRecord::ReadInto(nlohmann::json{{"enabled", false}}, tree));
    EXPECT_FALSE(tree.enabled);
    EXPECT_EQ(tree.big, 40);  // members missing from the JSON keep their values
}

TEST(JsonRecordTest, WritesEveryKeyAndReadsItsOwnOutputBack) {
    Tree tree;
    tree.ratio = 0.1f;
    tree.shade = Shade::Dark;
    tree.leaves = {Leaf{3, "a"}};
    tree.note.reset();
    tree.extra = {{"k", "v"}};
    nlohmann::json written = JsonRecord::ToJson(tree);
    // Compares with the table's size, so a member that is left out when written, such as the empty
    // optional, would make the count too small.
    EXPECT_EQ(written.size(), Tree::Fields().Entries().size());
    EXPECT_EQ(written.at("leaf").at("Label"), "leaf");
    EXPECT_EQ(written.at("shade"), 1);
    EXPECT_TRUE(written.at("note").is_null());
    // 0.1f widened to double is about 0.10000000149, so the text must be made from the float
    // itself. The comma in the searched text proves that no digits follow 0.1.
    EXPECT_NE(JsonRecord::ToText(tree).find("\"ratio\":0.1,"), std::string::npos)
        << JsonRecord::ToText(tree);

    // Tree has no equality operator, so the copy is compared through its JSON form.
    Tree copy = JsonRecord::Copy(tree);
    EXPECT_EQ(JsonRecord::ToJson(copy), written);
    EXPECT_FLOAT_EQ(copy.ratio, 0.1f);
}

TEST(JsonRecordTest, ParseGoesThroughTheBoundedParse) {
    std::string error;
    EXPECT_TRUE(JsonRecord::Parse<Leaf>(R"({"count": 1})"));
    EXPECT_FALSE(JsonRecord::Parse<Leaf>(R"({"count": )", &error));
    EXPECT_FALSE(error.empty());
    // The text is well-formed and "x" is no key of Leaf, so the 200 nested arrays are the one
    // reason left for the parse to fail. The message must say so, which tells this failure from
    // the truncated text above.
    std::string deep =
        R"({"count": 1, "x": )" + std::string(200, '[') + std::string(200, ']') + "}";
    EXPECT_FALSE(JsonRecord::Parse<Leaf>(deep, &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
}

}  // namespace
}  // namespace framework

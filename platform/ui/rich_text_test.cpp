/*
 * Checks the splitting of marked-up text into runs with a table of inputs and expected runs, all
 * parsed at base size 40 with a half-transparent white. Each table row becomes its own named test
 * through the parameterised suite. A separate test covers plain mode and tag stripping.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The alpha of 0.5 makes a missing multiplication by the base alpha show up in the colour cases.
constexpr Color kBase{1, 1, 1, 0.5f};

RichTextRun Run(std::string text, float size, Color color = kBase, bool bold = false,
                bool italic = false) {
    RichTextRun r;
    r.text = std::move(text);
    r.size = size;
    r.color = color;
    r.bold = bold;
    r.italic = italic;
    return r;
}

RichTextRun Sprite(int index, float size, Color color = kBase) {
    RichTextRun r = Run("", size, color);
    r.sprite = index;
    return r;
}

struct ParseCase {
    const char* name;
    const char* input;
    std::vector<RichTextRun> expected;
};

// Lets the test framework print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const ParseCase& c) {
    return os << c.name;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoRuns) {
    auto runs = RichText::Parse(GetParam().input, 40, kBase);
    // Stops the test on a count mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(runs.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& got = runs[i];
        const auto& want = GetParam().expected[i];
        EXPECT_EQ(got.text, want.text) << "run " << i;
        EXPECT_EQ(got.sprite, want.sprite) << "run " << i;
        EXPECT_EQ(got.bold, want.bold) << "run " << i;
        EXPECT_EQ(got.italic, want.italic) << "run " << i;
        EXPECT_FLOAT_EQ(got.size, want.size) << "run " << i;
        // The tolerance is needed because hex 80 is 128/255, not a half: under base alpha 0.5 it
        // gives about 0.25098, against the 0.25 written in the table.
        EXPECT_NEAR(got.color.r, want.color.r, 1e-3) << "run " << i;
        EXPECT_NEAR(got.color.g, want.color.g, 1e-3) << "run " << i;
        EXPECT_NEAR(got.color.b, want.color.b, 1e-3) << "run " << i;
        EXPECT_NEAR(got.color.a, want.color.a, 1e-3) << "run " << i;
    }
}

constexpr Color kRed{1, 0, 0, 0.5f};         // #FF0000 under a base alpha of 0.5
constexpr Color kGreenHalf{0, 1, 0, 0.25f};  // #00FF0080 under 0.5

// Sizes follow from the base of 40: 150% gives 60, and 50% nested in a size of 10 gives 20, not 5.
// The malformed case expects a single run, which also checks that literal pieces are merged again;
// its last "<b" has no closing bracket at all. The row names become test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ui, RichTextParse,
    ::testing::Values(ParseCase{"Plain", "Hello", {Run("Hello", 40)}},
                      ParseCase{"BoldAndItalicNest",
                                "a<b>b<i>c</i></b>d",
                                {Run("a", 40), Run("b", 40, kBase, true),
                                 Run("c", 40, kBase, true, true), Run("d", 40)}},
                      ParseCase{"UnclosedColourRunsToTheEnd",
                                "x<color=#FF0000>red\nstill red",
                                {Run("x", 40), Run("red\nstill red", 40, kRed)}},
                      ParseCase{"ColourWithAlphaAndClose",
                                "<color=#00FF0080>g</color>w",
                                {Run("g", 40, kGreenHalf), Run("w", 40)}},
                      ParseCase{"PercentSizeOfTheBase",
                                "<size=150%>big</size><size=20>small</size>",
                                {Run("big", 60), Run("small", 20)}},
                      ParseCase{"NestedSizesPop",
                                "<size=10>a<size=50%>b</size>c</size>d",
                                {Run("a", 10), Run("b", 20), Run("c", 10), Run("d", 40)}},
                      ParseCase{"InlineSprites",
                                "<sprite=0><sprite=1> x <size=80><sprite=12>",
                                {Sprite(0, 40), Sprite(1, 40), Run(" x ", 40), Sprite(12, 80)}},
                      ParseCase{
                          "UnknownAndMalformedTagsStay",
                          "<u>a</u> <size=big>b <color=#12>c <sprite=-1> 1 < 2 <b",
                          {Run("<u>a</u> <size=big>b <color=#12>c <sprite=-1> 1 < 2 <b", 40)}},
                      ParseCase{"StrayClosingTagsAreDropped", "a</color></b>b", {Run("ab", 40)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, PlainModeKeepsTagsAsText) {
    auto runs = RichText::Parse("<b>x</b>", 30, kBase, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].bold);
    // The sprite vanishes without leaving a space, and the unclosed colour tag is removed as well.
    EXPECT_EQ(RichText::StripTags("<b>x</b><sprite=3>y<color=#FFFFFF>z"), "xyz");
}

}  // namespace
}  // namespace platform

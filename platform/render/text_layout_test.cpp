/*
 * Checks text layout, UTF-8 decoding and the layout cache through their public calls. Many
 * expectations are relative, comparing one layout with another or with a measured width, so they
 * do not depend on exact glyph metrics. Tests built on the font fixture are skipped where no font
 * is found; the decoding cases need no font and run anyway.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include "platform/render/font_library.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_layout_cache.h"

namespace platform {
namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running, so the bodies can assume a
        // font.
        if (!FontLibrary::Shared().IsAvailable())
            GTEST_SKIP() << "no DejaVu font on this machine";
    }
    static std::vector<TextRun> Runs(std::string text, float size = 40,
                                     FontStyle style = FontStyle::Normal) {
        return {{std::move(text), style, size, Color::White(), nullptr}};
    }
    static float Width(const std::string& text, float size = 40) {
        return TextLayout::Measure(Runs(text, size), {}).x;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsLinesInTheBox) {
    TextLayoutSettings s;
    // The extra unit absorbs rounding, so a tiny difference does not push the second word to the
    // next line.
    s.width = Width("wwww wwww") + 1;  // two words fit, three do not
    auto r = TextLayout::Build(Runs("wwww wwww wwww wwww wwww"), s);
    ASSERT_EQ(r.lines.size(), 3u);
    // Five words of four letters make 20 glyphs, split over the lines as 8, 8 and 4.
    EXPECT_EQ(r.glyphs.size(), 20u);  // spaces draw nothing
    for (const auto& line : r.lines)
        EXPECT_LE(line.width, s.width + 1e-3f);
    EXPECT_EQ(r.lines[0].glyphCount, 8);
    EXPECT_EQ(r.lines[2].glyphCount, 4);
    EXPECT_FALSE(r.overflowX);
    // Lines go down by at least the font's line height.
    EXPECT_LT(r.lines[1].baseline, r.lines[0].baseline - 40);
    EXPECT_GT(r.size.y, 3 * 40);
}

TEST_F(TextLayoutTest, BreaksKeepEmptyLinesAndLongWordsOverflowTheBox) {
    auto r = TextLayout::Build(Runs("a\n\nb"), {});
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[1].glyphCount, 0);
    EXPECT_LT(r.lines[2].baseline, r.lines[1].baseline);

    TextLayoutSettings narrow;
    // Two letters fit on a line, so the eight-letter word must be split inside and needs at least
    // 8 / 2 = 4 lines.
    narrow.width = Width("ww");
    auto longWord = TextLayout::Build(Runs("wwwwwwww"), narrow);
    EXPECT_GE(longWord.lines.size(), 4u);
    for (const auto& line : longWord.lines)
        EXPECT_LE(line.width, narrow.width + 1e-3f);

    TextLayoutSettings tiny;
    tiny.width = 1;  // not even one letter fits: it stays, and the box overflows
    auto over = TextLayout::Build(Runs("ab"), tiny);
    EXPECT_TRUE(over.overflowX);
    EXPECT_EQ(over.glyphs.size(), 2u);
}

// One alignment pair and the share of the free space that should lie before the text: 0 keeps it
// at the left or top, 0.5 centres it, 1 pushes it to the right or bottom.
struct AlignCase {
    HorizontalAlignment h;
    VerticalAlignment v;
    float xFraction;  // of the free width
    float yFraction;  // of the free height
};

class TextAlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignmentTest, PlacesTheLineInTheBox) {
    auto c = GetParam();
    TextLayoutSettings s;
    s.width = 1000;
    s.height = 500;
    s.horizontal = c.h;
    s.vertical = c.v;
    // The same text without a box is the reference. Comparing glyph positions against it cancels
    // the letter's own offset from the line start.
    auto left = TextLayout::Build(Runs("Hello"), {});
    auto r = TextLayout::Build(Runs("Hello"), s);
    float freeW = 1000 - r.lines[0].width, freeH = 500 - r.size.y;
    EXPECT_NEAR(r.glyphs[0].quad.x - left.glyphs[0].quad.x, freeW * c.xFraction, 0.01f);
    // y grows upwards, so moving down lowers quad.y; the operands are swapped here to get a
    // positive shift.
    EXPECT_NEAR(left.glyphs[0].quad.y - r.glyphs[0].quad.y, freeH * c.yFraction, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignmentTest,
    ::testing::Values(AlignCase{HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
                      AlignCase{HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
                      AlignCase{HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 1}));

TEST_F(TextLayoutTest, SpacingStylesSpritesAndOutlines) {
    float plain = Width("abcd");
    TextLayoutSettings spaced;
    spaced.characterSpacing = 10;  // a tenth of an em per letter
    // 10 hundredths of size 40 are 4 units, added for each of the four letters, the last included:
    // 16 in all.
    EXPECT_NEAR(TextLayout::Measure(Runs("abcd"), spaced).x, plain + 4 * 4, 0.01f);
    EXPECT_GT(TextLayout::Measure(Runs("abcd", 40, FontStyle::Bold), {}).x, plain);
    // Raster scale picks sharper glyphs but keeps the layout's size.
    TextLayoutSettings big;
    big.rasterScale = 3;
    EXPECT_NEAR(TextLayout::Measure(Runs("abcd"), big).x, plain, plain * 0.05f);

    const Sprite* gem = SpriteAtlas::Shared().Find("gem");
    std::vector<TextRun> runs = Runs("x");
    // The run's size sets the picture's height, here 50; its text stays empty since the sprite
    // stands in for it.
    runs.push_back({"", FontStyle::Normal, 50, Color::White(), gem});
    runs.push_back({"y", FontStyle::Normal, 40, {1, 0, 0, 1}, nullptr});
    auto r = TextLayout::Build(runs, {});
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.glyphs[1].sprite, gem);
    EXPECT_NEAR(r.glyphs[1].quad.height, 50, 1e-4f);
    EXPECT_NEAR(r.glyphs[1].quad.width, 50, 1e-4f);  // square icon
    EXPECT_GE(r.glyphs[2].quad.x, r.glyphs[1].quad.x + 50 - 1e-3f);
    EXPECT_EQ(r.glyphs[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(r.glyphs[2].runIndex, 2);

    TextLayoutSettings outlined;
    outlined.outlineWidth = 0.1f;
    auto o = TextLayout::Build(Runs("O"), outlined);
    ASSERT_EQ(o.glyphs.size(), 1u);
    const auto& g = o.glyphs[0];
    ASSERT_NE(g.outlineTexture, nullptr);
    EXPECT_LT(g.outlineQuad.x, g.quad.x);
    EXPECT_GT(g.outlineQuad.x + g.outlineQuad.width, g.quad.x + g.quad.width);
    EXPECT_LT(g.outlineQuad.y, g.quad.y);
}

TEST_F(TextLayoutTest, GlyphsSitOnTheBaseline) {
    auto r = TextLayout::Build(Runs("xg"), {});
    ASSERT_EQ(r.glyphs.size(), 2u);
    // The box top is y = 0, so the baseline of the first line lies one ascent below it, at a
    // negative y.
    float baseline = r.lines[0].baseline;
    EXPECT_NEAR(r.glyphs[0].quad.y, baseline, 2.0f);  // x rests on it
    EXPECT_LT(r.glyphs[1].quad.y, baseline - 5);      // g hangs below
    EXPECT_NEAR(baseline, -r.lines[0].ascent, 1e-4f);
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) {
    EXPECT_EQ(TextLayout::DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// A complete but forbidden sequence, overlong or surrogate, is expected to yield one U+FFFD, while
// the truncated one yields one for each byte left: E2 82 gives two.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Test,
                         ::testing::Values(Utf8Case{"ascii", "Ab", U"Ab"},
                                           Utf8Case{"two_byte", "\xC3\xA9", U"\u00E9"},
                                           Utf8Case{"emoji", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                           Utf8Case{"truncated", "a\xE2\x82", U"a\uFFFD\uFFFD"},
                                           Utf8Case{"stray_continuation", "\x80z", U"\uFFFDz"},
                                           Utf8Case{"overlong", "\xC0\xAF", U"\uFFFD"},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD"}),
                         [](const ::testing::TestParamInfo<Utf8Case>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(TextLayoutTest, CacheReturnsTheSameLayoutUntilTheInputChanges) {
    TextLayoutCache cache(16);
    auto a = cache.Get(Runs("Score"), {});
    auto b = cache.Get(Runs("Score"), {});
    // The same address, not just equal contents, shows that the second call built nothing new.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(cache.hits(), 1u);
    auto red = Runs("Score");
    red[0].color = {1, 0, 0, 1};
    EXPECT_NE(cache.Get(red, {}).get(), a.get());
    TextLayoutSettings wide;
    wide.width = 500;
    EXPECT_NE(cache.Get(Runs("Score"), wide).get(), a.get());
    // The three layouts above plus 100 new labels far exceed the 16 entries, so the oldest, the
    // one behind a among them, are evicted on the way.
    for (int i = 0; i < 100; ++i)
        cache.Get(Runs(std::to_string(i)), {});
    EXPECT_LE(cache.size(), 16u);
    // A result handed out stays valid after its entry is dropped.
    EXPECT_EQ(a->glyphs.size(), 5u);
}

}  // namespace
}  // namespace platform

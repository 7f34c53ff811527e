/*
 * Checks how a text label picks its font size, places inline sprites, reports its preferred size
 * and colours its glyphs. The fixture makes one 400 by 100 label on a canvas; each test changes it
 * through its setters and reads the outcome back from the layout or the rectangle. Sprites are
 * compared by pointer with what the shape atlas returns.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include "platform/render/font_library.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/text_sprite_sheet.h"
#include "platform/ui/ui_test_fixture.h"

namespace platform {
namespace {

class TextTest : public testing::UiTest {
  public:
    void SetUp() override {
        // Skipping here also skips the test body, so the null canvas and text are not used.
        if (!FontLibrary::Shared().IsAvailable())
            GTEST_SKIP() << "no DejaVu font on this machine";
        canvas = MakeCanvas();
        text = MakeGraphic<Text>("label", canvas->transform(), {0, 0}, {400, 100});
    }
    static int SpriteGlyphs(const TextLayoutResult& l, const Sprite* s) {
        int n = 0;
        for (auto& g : l.glyphs)
            n += g.sprite == s ? 1 : 0;
        return n;
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
    text->SetText("Hello there world");
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(200);
    float used = text->fontSizeUsed();
    EXPECT_LT(used, 200);
    EXPECT_GE(used, 10);
    EXPECT_FALSE(text->isTextOverflowing());
    // One size up no longer fits.
    text->SetEnableAutoSizing(false);
    // With auto sizing off the size is taken as given, so overflowing at one unit more shows that
    // the chosen size was the largest, to within a unit.
    text->SetFontSize(used + 1);
    EXPECT_TRUE(text->isTextOverflowing());

    // A low maximum caps it; a box too small for the minimum keeps the minimum.
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMax(18);
    EXPECT_FLOAT_EQ(text->fontSizeUsed(), 18);
    // Nothing fits in 20 by 5, so the size stops at the minimum of 10 set above.
    text->rectTransform()->SetSizeDelta({20, 5});
    EXPECT_FLOAT_EQ(text->fontSizeUsed(), 10);
}

TEST_F(TextTest, InlineSpritesComeFromTheSheet) {
    text->SetText("<sprite=2> x3 <sprite=99>");
    auto layout = text->Layout();
    const Sprite* gem = SpriteAtlas::Shared().Find("gem");
    EXPECT_EQ(SpriteGlyphs(*layout, gem), 1);
    EXPECT_TRUE(tw.LogContains("no sprite 99", LogLevel::Warning));

    auto sheet = TextSpriteSheet::FromAtlas("dots", {"star", "lock"});
    text->SetSpriteSheet(sheet);
    // Index 1 is lock and index 0 is star, which gives two locks and one star.
    text->SetText("<sprite=1><sprite=0><sprite=1>");
    layout = text->Layout();
    EXPECT_EQ(SpriteGlyphs(*layout, SpriteAtlas::Shared().Find("lock")), 2);
    EXPECT_EQ(SpriteGlyphs(*layout, SpriteAtlas::Shared().Find("star")), 1);
    // With rich text off the tags are plain characters.
    text->SetRichText(false);
    EXPECT_EQ(SpriteGlyphs(*text->Layout(), SpriteAtlas::Shared().Find("lock")), 0);
}

TEST_F(TextTest, FitterTakesThePreferredSizeAndSpacingWidensIt) {
    text->SetText("Score 120");
    text->SetFontSize(50);
    auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    world().Service<UiSystem>().UpdateLayout(true);
    Vector2 size = text->rectTransform()->rect().size();
    EXPECT_NEAR(size.x, text->GetPreferredValues().x, 0.01);
    EXPECT_GT(size.y, 50 * 0.9f);
    EXPECT_FALSE(text->isTextOverflowing());

    text->SetCharacterSpacing(20);
    // Forced, because no frame has passed since the last layout and an unforced call would return
    // at once. Spacing 20 at size 50 adds 10 units per character, 90 for nine; the tolerance of
    // 10.5 leaves room for one character's spacing.
    world().Service<UiSystem>().UpdateLayout(true);
    // Nine characters, a fifth of an em each.
    EXPECT_NEAR(text->rectTransform()->rect().width - size.x, 9 * 50 * 0.2f, 50 * 0.2f + 0.5f);
}

TEST_F(TextTest, ColourTagsKeepTheirColourAndTheRestFollowsTheText) {
    text->SetColor({0, 0, 1, 1});
    text->SetText("a<color=#FF0000>b</color>c");
    auto layout = text->Layout();
    // Only a, b and c become glyphs; the tags add none.
    ASSERT_EQ(layout->glyphs.size(), 3u);
    EXPECT_EQ(layout->glyphs[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(layout->glyphs[1].color, (Color{1, 0, 0, 1}));
    // Without tags the layout is white and the colour is applied when drawn.
    text->SetText("abc");
    EXPECT_EQ(text->Layout()->glyphs[0].color, Color::White());
}

}  // namespace
}  // namespace platform

// The colour changers (sprite, world text, UI graphic): each kind tweens linearly to its slot's
// colour (at once for 0 s), a text that starts transparent stays so until faded in.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/gameplay/themes/graphic_color_changer.h"
#include "game/gameplay/themes/sprite_color_changer.h"
#include "game/gameplay/themes/text_color_changer.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/testing/test_world.h"
#include "platform/ui/image.h"

namespace game {
namespace {

using platform::Color;

// Opaque black to a part-transparent orange: red, green and alpha differ, so a channel left behind
// shows up. Blue is 0 at both ends and is not checked at half-time.
constexpr Color kFrom{0, 0, 0, 1};
constexpr Color kTo{1, 0.5f, 0, 0.8f};

enum class Kind { Sprite, Text, Graphic };

// One row of the table: what to colour, how, and the colours expected on the way and at the end.
// transparentAtStart is read for Kind::Text alone.
struct ChangerCase {
    const char* name;
    Kind kind;
    bool transparentAtStart;
    float duration;
    // Left as {} for a duration of 0, where the half-way check is skipped.
    Color half;  // after half the duration
    Color end;
};

class ColorChangerTest : public platform::testing::WorldTest,
                         public ::testing::WithParamInterface<ChangerCase> {};

// The element starts at kFrom, and the lambda reads the colour back from the coloured component
// itself, so one set of checks serves the three kinds.
TEST_P(ColorChangerTest, TweensToTheColourOfItsSlot) {
    const ChangerCase& c = GetParam();
    auto* go = platform::GameObject::Create("Element");
    IColorChanger* changer = nullptr;
    std::function<Color()> color;
    if (c.kind == Kind::Graphic) {
        auto* image = go->AddComponent<platform::Image>();
        image->SetColor(kFrom);
        changer = go->AddComponent<GraphicColorChanger>();
        color = [image] { return image->color(); };
    } else if (c.kind == Kind::Text) {
        auto* text = go->AddComponent<platform::WorldText>();
        text->SetColor(kFrom);
        auto* t = go->AddComponent<TextColorChanger>();
        t->transparentAtStart = c.transparentAtStart;
        changer = t;
        color = [text] { return text->color(); };
    } else {
        auto* sprite = go->AddComponent<platform::SpriteRenderer>();
        sprite->SetColor(kFrom);
        changer = go->AddComponent<SpriteColorChanger>();
        color = [sprite] { return sprite->color(); };
    }
    changer->ChangeColor(kTo, c.duration);
    if (c.duration > 0) {
        tw.StepSeconds(c.duration / 2);
        // Red runs from 0 to 1 in 0.4 s, so a tolerance of 0.04 allows the step to be off by 0.016
        // s.
        EXPECT_NEAR(color().r, c.half.r, 0.04f) << "linear";
        EXPECT_NEAR(color().g, c.half.g, 0.04f);
        EXPECT_NEAR(color().a, c.half.a, 0.04f);
        // The extra 0.02 s carries the clock past the end of the tween, so the final colour can be
        // compared exactly.
        tw.StepSeconds(c.duration / 2 + 0.02);
    }
    EXPECT_EQ(color(), c.end);
}

// Half-way from {0, 0, 0, 1} to {1, 0.5, 0, 0.8} is {0.5, 0.25, 0, 0.9}. A transparent start aims
// at alpha 0 instead, so its half-way alpha is 0.5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ColorChangerTest,
    ::testing::Values(
        ChangerCase{"Sprite", Kind::Sprite, false, 0.4f, {0.5f, 0.25f, 0, 0.9f}, kTo},
        ChangerCase{"SpriteAtOnce", Kind::Sprite, false, 0, {}, kTo},
        ChangerCase{"Text", Kind::Text, false, 0.4f, {0.5f, 0.25f, 0, 0.9f}, kTo},
        ChangerCase{"TextTransparentAtStart",
                    Kind::Text,
                    true,
                    0.4f,
                    {0.5f, 0.25f, 0, 0.5f},
                    kTo.WithAlpha(0)},
        ChangerCase{"UiGraphic", Kind::Graphic, false, 0.4f, {0.5f, 0.25f, 0, 0.9f}, kTo},
        ChangerCase{"TextTransparentAtOnce", Kind::Text, true, 0, {}, kTo.WithAlpha(0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses no fixture, so it makes its own world before the first object. The instant change leaves
// red, green and blue at kTo with alpha 0; the fade then raises the alpha alone.
TEST(TextColorChangerFade, AFadeEndsTheTransparentStart) {
    platform::testing::TestWorld tw;
    auto* go = platform::GameObject::Create("Best");
    auto* text = go->AddComponent<platform::WorldText>();
    auto* changer = go->AddComponent<TextColorChanger>();
    changer->transparentAtStart = true;
    changer->ChangeColor(kTo, 0);
    EXPECT_EQ(text->color().a, 0);
    changer->ChangeFade(1, 0.2f);
    tw.StepSeconds(0.25);
    EXPECT_EQ(text->color(), kTo.WithAlpha(1)) << "the colour kept, the alpha faded in";
    // ChangeFade has cleared transparentAtStart, so the 0.5 alpha passed here is no longer
    // replaced by 0.
    changer->ChangeColor({0, 1, 0, 0.5f}, 0);
    EXPECT_EQ(text->color(), Color(0, 1, 0, 0.5f)) << "later changes keep their alpha";
}

}  // namespace
}  // namespace game

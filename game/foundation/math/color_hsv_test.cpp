/*
 * Checks ColorHSV's blending, clamping and conversion to and from RGB against tables of worked
 * values. Hues are fractions of a turn, so blend results are compared by their distance round the
 * wheel, while the conversion cases compare plain numbers. Each RGB case is converted to HSV and
 * straight back, so a mistake in either direction shows up.
 */
#include "game/foundation/math/color_hsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using platform::Color;

// Hue distance on the wheel, where 0 and 1 are the same red.
float HueDistance(float a, float b) {
    // For hues within 0..1, d is one way round and 1 - d the other: 0.99 and 0.01 give d = 0.98
    // and a distance of 0.02.
    float d = std::fabs(a - b);
    return std::min(d, 1 - d);
}

TEST(ColorHsv, BlendsTurnTheShortWayRound) {
    struct Case {
        float from, to, t, hue;
    };
    // In the first case the short way from 0.9 to 0.1 is +0.2, so halfway is 0.9 + 0.1 = 1.0,
    // which must come back as 0.
    const Case cases[] = {
        {0.9f, 0.1f, 0.5f, 0.0f},  // through red, not through cyan
        {0.1f, 0.9f, 0.25f, 0.05f},
        {0.25f, 0.75f, 0.5f, 0.5f},  // exactly half a turn: the direct way
        {0.75f, 0.25f, 0.5f, 0.5f},
        {0.2f, 0.4f, 0.5f, 0.3f},
        {0.9f, 0.1f, 2.0f, 0.1f},   // t clamped to 1
        {0.9f, 0.1f, -1.0f, 0.9f},  // t clamped to 0
    };
    for (const auto& c : cases) {
        ColorHSV blend =
            ColorHSV::Lerp(ColorHSV(c.from, 1.0f, 1.0f), ColorHSV(c.to, 0.5f, 0.5f), c.t);
        EXPECT_LT(HueDistance(blend.h, c.hue), 1e-5) << c.from << " to " << c.to << " at " << c.t;
        // The range needs its own check: a hue of 1 would count as 0 above, and one further out
        // can make 1 - d negative, which also passes.
        EXPECT_TRUE(blend.h >= 0 && blend.h < 1) << blend.h;
    }
    ColorHSV mid =
        ColorHSV::Lerp(ColorHSV(0.0f, 0.0f, 0.2f, 0.5f), ColorHSV(0.0f, 1.0f, 0.6f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(mid.s, 0.5f);
    EXPECT_FLOAT_EQ(mid.v, 0.4f);
    EXPECT_EQ(mid.a, 1.0f);  // the blend is always opaque
    // Blue's hue is 2/3, so the short way from red is -1/3; half of that is -1/6, wrapped to 5/6.
    ColorHSV fromColors = ColorHSV::Lerp(Color(1, 0, 0, 0.2f), Color(0, 0, 1, 0.2f), 0.5f);
    EXPECT_NEAR(fromColors.h, 5.0f / 6.0f, 1e-5);  // red to blue through magenta
    EXPECT_EQ(fromColors.a, 1.0f);
}

TEST(ColorHsv, ConstructorsClampAndReadBytes) {
    ColorHSV bytes(255, 255, 255);
    EXPECT_EQ(bytes.h, 1.0f);
    EXPECT_EQ(bytes.s, 1.0f);
    EXPECT_EQ(bytes.v, 1.0f);
    EXPECT_EQ(bytes.a, 1.0f);
    // Whole-number arguments are held to 0..255 before the division: 300 becomes 255 and so 1, and
    // 51 / 255 is 0.2.
    ColorHSV clamped(-5, 300, 51, 0);
    EXPECT_EQ(clamped.h, 0.0f);
    EXPECT_EQ(clamped.s, 1.0f);
    EXPECT_FLOAT_EQ(clamped.v, 0.2f);
    EXPECT_EQ(clamped.a, 0.0f);
    ColorHSV reals(1.5f, -1.0f, 0.5f, -1.0f);
    EXPECT_EQ(reals.h, 1.0f);
    EXPECT_EQ(reals.s, 0.0f);
    EXPECT_EQ(reals.v, 0.5f);
    EXPECT_EQ(reals.a, 0.0f);
    ColorHSV mixed(0.5f, 1, 1);  // any real part makes every part a real
    EXPECT_EQ(mixed.s, 1.0f);
}

TEST(ColorHsv, ConvertsToAndFromRgb) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // The last case has maximum 0.4 and minimum 0.2, so s = 0.2 / 0.4 and h = (2 + 0.1 / 0.2) / 6
    // = 5/12. Greys and black have no hue and must report 0.
    const Case cases[] = {
        {{1, 0, 0, 1}, 0, 1, 1},           {{0, 1, 0, 1}, 1.0f / 3, 1, 1},
        {{0, 0, 1, 0.5f}, 2.0f / 3, 1, 1}, {{1, 0, 1, 1}, 5.0f / 6, 1, 1},
        {{1, 1, 0, 1}, 1.0f / 6, 1, 1},    {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
        {{0, 0, 0, 1}, 0, 0, 0},           {{0.2f, 0.4f, 0.3f, 1}, 5.0f / 12, 0.5f, 0.4f},
    };
    for (const auto& c : cases) {
        ColorHSV hsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.h, 1e-5) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_NEAR(hsv.s, c.s, 1e-5);
        EXPECT_NEAR(hsv.v, c.v, 1e-5);
        EXPECT_EQ(hsv.a, c.rgb.a);
        Color back = hsv;
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5);
        EXPECT_EQ(back.a, c.rgb.a);
    }
    // Parts stored out of range convert as they are.
    ColorHSV bright(0.0f, 1.0f, 1.0f);
    // The field is written directly because the constructor would clamp 2 to 1.
    bright.v = 2;
    Color over = bright;
    EXPECT_FLOAT_EQ(over.r, 2.0f);
    ColorHSV wrapped(0.0f, 1.0f, 1.0f);
    wrapped.h = 1.0f + 1.0f / 3;
    Color green = wrapped.ToColor();
    EXPECT_NEAR(green.g, 1.0f, 1e-5);
    EXPECT_NEAR(green.r, 0.0f, 1e-5);
}

}  // namespace
}  // namespace game

/*
 * Checks the colour helpers against tables of inputs and expected results: hex parsing together
 * with its warning, channel and brightness changes, the black and white tests, and the bytes of
 * the flat palette. Colours are compared through one helper with a small tolerance, while hex
 * texts must match exactly. The parsing test needs the log and so runs on a world fixture; the
 * others are plain tests.
 */
#include "game/foundation/math/color_extensions.h"

#include <gtest/gtest.h>

#include "game/foundation/math/flat_ui_colors.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Color;

// The tolerance of 1e-5 is far below one byte step of about 0.0039, so a channel that is off by a
// single byte fails. The text in what identifies the table row.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

class ColorTextTest : public platform::testing::WorldTest {};

TEST_F(ColorTextTest, HexTextsReadWithPrefixesAndBadOnesGiveTheDefault) {
    // Differs from white, the default argument, and from each valid result below, so a returned
    // fallback cannot be mistaken for either.
    const Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
    struct Case {
        const char* text;
        Color expected;
        bool valid;
    };
    // The last row has eight characters once "#" is gone, so "ZZ" is read as alpha and the whole
    // text fails. In "FF8000Z" there are seven, so the "Z" is never read.
    const Case cases[] = {
        {"FF8000", {1, 128 / 255.0f, 0, 1}, true},
        {"#ff8000", {1, 128 / 255.0f, 0, 1}, true},
        {"0xFF8000", {1, 128 / 255.0f, 0, 1}, true},
        {"#FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}, true},
        {"0xFF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}, true},
        {"FF8000Z", {1, 128 / 255.0f, 0, 1}, true},  // alpha only from exactly eight
        {"FF80008", {1, 128 / 255.0f, 0, 1}, true},
        {"GG0000", fallback, false},
        {"FF80", fallback, false},
        {"", fallback, false},
        {"#FF8000ZZ", fallback, false},
    };
    for (const auto& c : cases) {
        // Cleared for each row; otherwise a warning from an earlier bad text would still be found
        // when a valid one is checked.
        tw.ClearLog();
        ExpectColor(ColorExtensions::HexToColor(c.text, fallback), c.expected, c.text);
        EXPECT_EQ(tw.LogContains("HexToColor", platform::LogLevel::Warning), !c.valid) << c.text;
    }
    // 26, 188 and 156 are 1A, BC and 9C, and the alpha of 10 leaves no trace. The next line needs
    // the padding to two digits: 0 and 10 must give "00" and "0A".
    EXPECT_EQ(ColorExtensions::ColorToHex({26, 188, 156, 10}), "1ABC9C");
    EXPECT_EQ(ColorExtensions::ColorToHex({0, 10, 255, 255}), "000AFF");
}

TEST(ColorChanges, ChannelAlphaAndBrightnessChanges) {
    const Color c{0.5f, 0.25f, 1.0f, 0.5f};
    ExpectColor(ColorExtensions::Opaque(c), {0.5f, 0.25f, 1, 1}, "opaque");
    ExpectColor(ColorExtensions::Invert(c), {0.5f, 0.75f, 0, 0.5f}, "invert");
    ExpectColor(ColorExtensions::ChangeAlpha(c, 0.1f), {0.5f, 0.25f, 1, 0.1f}, "alpha");
    // The new colour is opaque, yet the result keeps the alpha of 0.5 from c.
    ExpectColor(ColorExtensions::ChangeColor(c, {0, 1, 0, 1}), {0, 1, 0, 0.5f}, "colour");

    struct Case {
        float factor;
        Color expected;
    };
    const Color grey{0.5f, 0.2f, 1.0f, 0.7f};
    // Factor 0 goes through the lightening branch and adds nothing. Factors -1 and 1 reach black
    // and white exactly, and alpha stays 0.7 in each row.
    const Case cases[] = {
        {0, grey},
        {-0.5f, {0.25f, 0.1f, 0.5f, 0.7f}},
        {0.5f, {0.75f, 0.6f, 1.0f, 0.7f}},
        {-1, {0, 0, 0, 0.7f}},
        {1, {1, 1, 1, 0.7f}},
    };
    for (const auto& k : cases)
        ExpectColor(ColorExtensions::ChangeColorBrightness(grey, k.factor), k.expected,
                    "brightness " + std::to_string(k.factor));

    ColorHSV v = ColorExtensions::V({1, 0, 0, 0.5f}, 0.5f);
    EXPECT_FLOAT_EQ(v.v, 0.5f);
    EXPECT_FLOAT_EQ(v.a, 0.5f);
    // Passing v converts it to RGB implicitly. Red has hue 0 and saturation 1, so at value 0.5 the
    // other two channels come out as 0.5 * (1 - 1) = 0.
    ExpectColor(v, {0.5f, 0, 0, 0.5f}, "value");
    EXPECT_FLOAT_EQ(ColorExtensions::H({1, 0, 0, 1}, 2.0f).h, 2.0f);  // not clamped
    EXPECT_FLOAT_EQ(ColorExtensions::S({1, 0, 0, 1}, 0.0f).s, 0.0f);
}

TEST(ColorChanges, BlackAndWhiteTests) {
    struct Case {
        Color color;
        bool black, white;
    };
    // The white limit is 1 - 0.5 / 255, about 0.998, so a blue of 0.999 passes and 0.99 fails. The
    // rows with alpha 0 show that transparency does not affect either answer.
    const Case cases[] = {
        {{0, 0, 0, 1}, true, false},      {{0, 0, 0, 0}, true, false},
        {{0, 0, 1e-6f, 1}, false, false}, {{1, 1, 1, 1}, false, true},
        {{1, 1, 0.999f, 0}, false, true}, {{1, 1, 0.99f, 1}, false, false},
        {{1, 0, 0, 1}, false, false},     {{0.4f, 0.4f, 0.4f, 1}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorExtensions::IsApproximatelyBlack(c.color), c.black)
            << c.color.r << "," << c.color.g << "," << c.color.b;
        EXPECT_EQ(ColorExtensions::IsApproximatelyWhite(c.color), c.white)
            << c.color.r << "," << c.color.g << "," << c.color.b;
    }
}

TEST(FlatPalette, EveryColourHasItsBytesAndIsOpaque) {
    const std::pair<Color, const char*> cases[] = {
        {FlatUIColors::Turquoise, "1ABC9C"},  {FlatUIColors::Emerald, "2ECC71"},
        {FlatUIColors::PeterRiver, "3498DB"}, {FlatUIColors::Amethyst, "9B59B6"},
        {FlatUIColors::WetAsphalt, "34495E"}, {FlatUIColors::GreenSea, "16A085"},
        {FlatUIColors::Nephritis, "27AE60"},  {FlatUIColors::BelizeHole, "2980B9"},
        {FlatUIColors::Wisteria, "8E44AD"},   {FlatUIColors::MidnightBlue, "2C3E50"},
        {FlatUIColors::SunFlower, "F1C40F"},  {FlatUIColors::Carrot, "E67E22"},
        {FlatUIColors::Alizarin, "E74C3C"},   {FlatUIColors::Clouds, "ECF0F1"},
        {FlatUIColors::Concrete, "95A5A6"},   {FlatUIColors::Orange, "F39C12"},
        {FlatUIColors::Pumpkin, "D35400"},    {FlatUIColors::Pomegranate, "C0392B"},
        {FlatUIColors::Silver, "BDC3C7"},     {FlatUIColors::Asbestos, "7F8C8D"},
    };
    for (const auto& [color, hex] : cases) {
        // Going back through bytes compares the exact byte behind each channel. The hex text
        // carries no alpha, so opacity needs the separate check below.
        EXPECT_EQ(ColorExtensions::ColorToHex(platform::Color32::FromColor(color)), hex);
        EXPECT_EQ(color.a, 1.0f) << hex;
    }
    // Only the colour channels are divided by 255: 128 becomes 0.50196, while the alpha of 0.5
    // passes through unchanged.
    ExpectColor(FlatUIColors::MapColorToRgba01({255, 128, 0, 0.5f}), {1, 0.50196f, 0, 0.5f}, "map");
}

}  // namespace
}  // namespace game

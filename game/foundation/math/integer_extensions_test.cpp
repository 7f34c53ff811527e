/*
 * Tests the integer, float and double helpers side by side, so that places where they differ on
 * purpose, such as swapped bounds, stand in one table. Text checks pass a culture explicitly and
 * so do not depend on the current one. The chance checks seed the shared random generator first,
 * which makes their draws repeatable.
 */
#include "game/foundation/math/integer_extensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "game/foundation/math/double_extensions.h"
#include "game/foundation/math/float_extensions.h"
#include "platform/core/random.h"

namespace game {
namespace {

TEST(NumberTexts, OrdinalsFollowTheLastDigitsOutsideTheTeens) {
    // The negative cases fix that the sign is kept and the suffix is "th" even where the last
    // digit is 1.
    const std::pair<int, const char*> cases[] = {
        {0, "0th"},     {1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
        {11, "11th"},   {12, "12th"}, {13, "13th"},   {19, "19th"},   {21, "21st"},
        {22, "22nd"},   {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"},
        {121, "121st"}, {-1, "-1th"}, {-21, "-21th"},
    };
    for (const auto& [index, text] : cases)
        EXPECT_EQ(IntegerExtensions::GetOrderText(index), text);
}

TEST(NumberTexts, PricesUseTheRegionsSymbolAndFallBackWithoutARegion) {
    struct Case {
        const char* culture;
        int whole;
        float real;
        const char* wholeText;
        const char* realText;
    };
    // The symbol goes before the minus sign, hence "£-3.00". 0.005f is stored slightly below
    // 0.005, so rounding the stored value directly would give 0.00; the expected "£0.01" requires
    // it to be read as 0.005 first.
    const Case cases[] = {
        {"en-US", 12, 1.5f, "$12.00", "$1.50"},
        {"de-DE", 12, 1.5f, "€12,00", "€1,50"},
        {"en-GB", -3, 0.005f, "£-3.00", "£0.01"},
        {"", 12, 1.5f, "¤12.00", "¤1.50"},    // invariant: no region
        {"de", 12, 1.5f, "¤12,00", "¤1,50"},  // neutral: no region
    };
    for (const auto& c : cases) {
        Culture culture = Culture::FromName(c.culture);
        EXPECT_EQ(IntegerExtensions::CurrencyPrice(c.whole, culture), c.wholeText) << c.culture;
        EXPECT_EQ(FloatExtensions::CurrencyPrice(c.real, culture), c.realText) << c.culture;
    }
}

TEST(NumberTexts, WholeNumberTextsRoundAndNeverComeOutBlank) {
    const Culture& inv = Culture::Invariant();
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, and -0.4 must lose its sign
    // along with its digits.
    const std::pair<double, const char*> doubles[] = {
        {0, "0"}, {0.4, "0"}, {-0.4, "0"}, {2.5, "3"}, {-2.5, "-3"}, {1234567.0, "1234567"},
    };
    for (const auto& [num, text] : doubles)
        EXPECT_EQ(DoubleExtensions::ToIntString(num, inv), text) << num;
    EXPECT_EQ(FloatExtensions::ToIntString(0.5f, inv), "1");
    EXPECT_EQ(FloatExtensions::ToIntString(0.49f, inv), "0");
    EXPECT_EQ(FloatExtensions::ToIntString(-7.6f, inv), "-8");
}

TEST(NumberRanges, IntegerBoundsStayWhileRealBoundsSwap) {
    struct Case {
        float x, min, max;
        bool inclusive;
        bool integer, real;
    };
    // The numbers are whole, so the casts to int below change nothing and both versions see the
    // same input. With bounds 10 and 0, 5 is outside for the integer version but inside for the
    // real one, which swaps them; 11 is outside either way.
    const Case cases[] = {
        {5, 0, 10, false, true, true},  {0, 0, 10, false, false, false},
        {0, 0, 10, true, true, true},   {10, 0, 10, true, true, true},
        {5, 10, 0, false, false, true}, {11, 10, 0, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerExtensions::Between(static_cast<int>(c.x), static_cast<int>(c.min),
                                             static_cast<int>(c.max), c.inclusive),
                  c.integer)
            << c.x << " in " << c.min << ".." << c.max;
        EXPECT_EQ(FloatExtensions::Between(c.x, c.min, c.max, c.inclusive), c.real)
            << c.x << " in " << c.min << ".." << c.max;
    }
    EXPECT_DOUBLE_EQ(DoubleExtensions::Clamp(5, 0, 3), 3);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Clamp(-1, 0, 3), 0);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Clamp(2, 0, 3), 2);
}

TEST(NumberArithmetic, PowersWrapInThirtyTwoBitsAndStartAtOne) {
    EXPECT_EQ(IntegerExtensions::Pow(3, 4), 81);
    EXPECT_EQ(IntegerExtensions::Pow(7, 1), 7);
    EXPECT_EQ(IntegerExtensions::Pow(7, 0), 1);
    EXPECT_EQ(IntegerExtensions::Pow(7, -2), 1);
    // 2^31 does not fit a signed int and wraps to the lowest value; one more doubling pushes the
    // last bit out and leaves 0.
    EXPECT_EQ(IntegerExtensions::Pow(2, 31), INT_MIN);
    EXPECT_EQ(IntegerExtensions::Pow(2, 32), 0);
    EXPECT_FLOAT_EQ(FloatExtensions::Pow(1.5f, 2), 2.25f);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Pow(0.5, 3), 0.125);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Pow(0.5, 0), 1);
    EXPECT_EQ(IntegerExtensions::AddRange({1, 2}, {3}), (std::vector<int>{1, 2, 3}));
}

TEST(NumberArithmetic, PackedColourCodesReadAsRgba) {
    using platform::Color;
    // The u suffix picks the unsigned overload, while -1 below goes through the int one.
    EXPECT_EQ(IntegerExtensions::ToColor(0xFF0000FFu), Color(1, 0, 0, 1));
    EXPECT_EQ(IntegerExtensions::ToColor(0u), Color(0, 0, 0, 0));
    EXPECT_EQ(IntegerExtensions::ToColor(-1), Color(1, 1, 1, 1));
    // Four different bytes, so two channels read in the wrong order would fail.
    Color c = IntegerExtensions::ToColor(0x33669980u);
    EXPECT_FLOAT_EQ(c.r, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 0x80 / 255.0f);
}

TEST(NumberAngles, WrappingAndTurnDirection) {
    struct Case {
        float angle, to180, to360;
    };
    // The ranges are closed at both ends, so -180 stays in the first and 360 in the second. 720
    // steps down to 360, where the second stops, while the first goes on to 0.
    const Case cases[] = {
        {0, 0, 0},       {190, -170, 190}, {-190, 170, 170}, {540, 180, 180},
        {-10, -10, 350}, {720, 0, 360},    {360, 0, 360},    {-180, -180, 180},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FloatExtensions::ToAngle180(c.angle), c.to180) << c.angle;
        EXPECT_FLOAT_EQ(FloatExtensions::ToAngle360(c.angle), c.to360) << c.angle;
    }
    // Angles far beyond a few turns, and non-finite ones, end at once.
    float far = FloatExtensions::ToAngle180(1e30f);
    // Just the range is checked, because neighbouring floats near 1e30 lie far more than 360 apart
    // and no exact angle can be expected.
    EXPECT_TRUE(far >= -180 && far <= 180);
    EXPECT_TRUE(std::isnan(FloatExtensions::ToAngle360(HUGE_VALF)));
    EXPECT_TRUE(std::isnan(FloatExtensions::ToAngle180(std::nanf(""))));

    // Going from 350 to 10 crosses zero and grows by 20 degrees; the reverse shrinks by 20.
    EXPECT_TRUE(FloatExtensions::IsClockwise(350, 10));
    EXPECT_FALSE(FloatExtensions::IsClockwise(10, 350));
    EXPECT_TRUE(FloatExtensions::IsClockwise(0, 90));
    EXPECT_FALSE(FloatExtensions::IsClockwise(0, 0));
    EXPECT_FALSE(FloatExtensions::IsClockwise(0, HUGE_VALF));

    platform::Vector2 up = FloatExtensions::DegreeToDirection(90);
    // A float cannot hold a quarter turn in radians exactly, so the cosine is only close to 0.
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
}

TEST(NumberChances, LerpClampsAndChanceDrawsOnce) {
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(0.25f, 10, 20), 12.5);
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(2, 10, 20), 20);
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(-1, 10, 20), 10);

    platform::Random::InitState(11);
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += FloatExtensions::RandomChance(25) ? 1 : 0;
    // 10000 draws at 25 in 100 should hit 2500 times with a standard deviation of about 43, so 200
    // leaves more than four deviations.
    EXPECT_NEAR(hits, 2500, 200);
    for (int i = 0; i < 100; ++i) {
        // No draw exceeds 100 and none is below 0, so these two hold for any seed.
        EXPECT_TRUE(FloatExtensions::RandomChance(100));
        EXPECT_FALSE(FloatExtensions::RandomChance(-1));
    }
    // From the same seed, one chance and one plain draw must leave the generator in the same
    // state. A second hidden draw would shift every later random result.
    platform::Random::InitState(11);
    FloatExtensions::RandomChance(50, 200);
    auto afterChance = platform::Random::state();
    platform::Random::InitState(11);
    platform::Random::NextUInt();
    EXPECT_EQ(afterChance, platform::Random::state()) << "one draw per chance";
}

}  // namespace
}  // namespace game

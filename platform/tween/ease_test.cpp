/*
 * Checks the easing curves against fixed numbers and the lookups against sample spellings. A
 * parameterised test compares each curve, Unset included, with a table at four times using default
 * parameters. Separate tests search for the extremes of curves that leave the 0 to 1 range, vary
 * overshoot and period, and take each enum value through its name and back. A new curve needs a
 * table row, and the name test's upper bound must follow the last enumerator.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace platform {
namespace {

// One row of the table; the order of the expected values must match kAt in the test below.
struct EaseCase {
    Ease ease;
    std::array<float, 4> expected;  // at t = 0, 0.25, 0.5, 1
};

// Values from the textbook formulas, worked out separately.
constexpr EaseCase kEaseCases[] = {
    {Ease::Linear, {0.000000f, 0.250000f, 0.500000f, 1.000000f}},
    {Ease::InSine, {0.000000f, 0.076120f, 0.292893f, 1.000000f}},
    {Ease::OutSine, {0.000000f, 0.382683f, 0.707107f, 1.000000f}},
    {Ease::InOutSine, {0.000000f, 0.146447f, 0.500000f, 1.000000f}},
    {Ease::InQuad, {0.000000f, 0.062500f, 0.250000f, 1.000000f}},
    {Ease::OutQuad, {0.000000f, 0.437500f, 0.750000f, 1.000000f}},
    {Ease::InOutQuad, {0.000000f, 0.125000f, 0.500000f, 1.000000f}},
    {Ease::InCubic, {0.000000f, 0.015625f, 0.125000f, 1.000000f}},
    {Ease::OutCubic, {0.000000f, 0.578125f, 0.875000f, 1.000000f}},
    {Ease::InOutCubic, {0.000000f, 0.062500f, 0.500000f, 1.000000f}},
    {Ease::InQuart, {0.000000f, 0.003906f, 0.062500f, 1.000000f}},
    {Ease::OutQuart, {0.000000f, 0.683594f, 0.937500f, 1.000000f}},
    {Ease::InOutQuart, {0.000000f, 0.031250f, 0.500000f, 1.000000f}},
    {Ease::InQuint, {0.000000f, 0.000977f, 0.031250f, 1.000000f}},
    {Ease::OutQuint, {0.000000f, 0.762695f, 0.968750f, 1.000000f}},
    {Ease::InOutQuint, {0.000000f, 0.015625f, 0.500000f, 1.000000f}},
    {Ease::InExpo, {0.000000f, 0.005524f, 0.031250f, 1.000000f}},
    {Ease::OutExpo, {0.000000f, 0.823223f, 0.968750f, 1.000000f}},
    {Ease::InOutExpo, {0.000000f, 0.015625f, 0.500000f, 1.000000f}},
    {Ease::InCirc, {0.000000f, 0.031754f, 0.133975f, 1.000000f}},
    {Ease::OutCirc, {0.000000f, 0.661438f, 0.866025f, 1.000000f}},
    {Ease::InOutCirc, {0.000000f, 0.066987f, 0.500000f, 1.000000f}},
    {Ease::InElastic, {0.000000f, -0.005524f, -0.015625f, 1.000000f}},
    {Ease::OutElastic, {0.000000f, 0.911612f, 1.015625f, 1.000000f}},
    {Ease::InOutElastic, {0.000000f, 0.011969f, 0.500000f, 1.000000f}},
    {Ease::InBack, {0.000000f, -0.064137f, -0.087698f, 1.000000f}},
    {Ease::OutBack, {0.000000f, 0.817410f, 1.087697f, 1.000000f}},
    {Ease::InOutBack, {0.000000f, -0.099682f, 0.500000f, 1.000000f}},
    {Ease::InBounce, {0.000000f, 0.027344f, 0.234375f, 1.000000f}},
    {Ease::OutBounce, {0.000000f, 0.472656f, 0.765625f, 1.000000f}},
    {Ease::InOutBounce, {0.000000f, 0.117188f, 0.500000f, 1.000000f}},
    // Unset is the library default, OutQuad.
    {Ease::Unset, {0.000000f, 0.437500f, 0.750000f, 1.000000f}},
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheFormulaAtFixedPoints) {
    const EaseCase& c = GetParam();
    constexpr float kAt[] = {0.0f, 0.25f, 0.5f, 1.0f};
    // The table has six decimals, so the tolerance of 2e-5 leaves room for its rounding and for
    // float error in the powers and sines.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Eases::Evaluate(c.ease, kAt[i]), c.expected[i], 2e-5f)
            << Eases::Name(c.ease) << " at " << kAt[i];
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues, ::testing::ValuesIn(kEaseCases),
                         [](const auto& info) {
                             // The curve's name becomes the test's name. GoogleTest wants these
                             // unique and made of letters, digits and underscores, so a second row
                             // for the same curve would clash.
                             return std::string(Eases::Name(info.param.ease));
                         });

// The extreme of a curve that leaves [0, 1], sampled finely.
struct Overshoot {
    Ease ease;
    bool below;  // the extreme is a minimum under 0, else a maximum over 1
    float value;
    // The time at which the extreme is reached.
    float at;
};

// For InBack the slope is zero at t = 2s / (3(s + 1)); with s = 1.70158 that is 0.4199, where the
// curve is at about -0.1. OutBack is its mirror image, hence 1.1 at 0.5801.
TEST(EaseOvershoot, BackAndElasticLeaveTheRangeByTheirFormulaAmount) {
    const Overshoot cases[] = {
        {Ease::InBack, true, -0.10000f, 0.4199f},
        {Ease::OutBack, false, 1.10000f, 0.5801f},
        {Ease::OutElastic, false, 1.37310f, 0.1347f},
    };
    for (const auto& c : cases) {
        // Starts on the far side of anything the curve can return, so the first sample always
        // replaces it.
        float best = c.below ? 1e9f : -1e9f;
        float bestAt = 0;
        // Steps of 0.00001 are far finer than the 0.002 allowed for the position, so sampling adds
        // no error that matters.
        for (int i = 0; i <= 100000; ++i) {
            float t = static_cast<float>(i) / 100000.0f;
            float v = Eases::Evaluate(c.ease, t);
            // The strict comparison keeps the earliest of equal samples.
            if (c.below ? v < best : v > best) {
                best = v;
                bestAt = t;
            }
        }
        EXPECT_NEAR(best, c.value, 1e-4f) << Eases::Name(c.ease);
        EXPECT_NEAR(bestAt, c.at, 2e-3f) << Eases::Name(c.ease);
    }
}

// An overshoot of 0 must count as a real value and not as a request for the default, which only
// NaN is.
TEST(EaseOvershoot, ParametersShapeTheCurve) {
    // No overshoot: OutBack is OutCubic.
    EXPECT_NEAR(Eases::Evaluate(Ease::OutBack, 0.25f, 0.0f), 0.578125f, 1e-6f);
    // A larger overshoot goes further past the end.
    EXPECT_GT(Eases::Evaluate(Ease::OutBack, 0.5f, 3.0f), Eases::Evaluate(Ease::OutBack, 0.5f));
    // The elastic period sets the spacing of the swings; the ends stay fixed.
    EXPECT_NE(Eases::Evaluate(Ease::OutElastic, 0.25f, 1.0f, 0.6f),
              Eases::Evaluate(Ease::OutElastic, 0.25f));
    // The formula alone would give about 0.999 here: 2 * 2^-10 * sin(570 degrees) is roughly
    // -0.001. The exact 1 comes from the early return at t >= 1.
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::OutElastic, 1.0f, 2.0f, 0.6f), 1.0f);
}

TEST(EaseNames, ChosenByNameOrValueFromData) {
    // Starts at 0, so Unset has to survive the round trip too. A table entry out of order would
    // still pass here, since Name and Parse share the table; the spellings below tie names to
    // enumerators.
    for (int v = 0; v <= static_cast<int>(Ease::InOutBounce); ++v) {
        auto e = Eases::FromValue(v);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(Eases::Parse(Eases::Name(*e)), e);
    }
    const std::pair<const char*, Ease> spellings[] = {
        {"outQuad", Ease::OutQuad},       {"out-back", Ease::OutBack},
        {"in_out_sine", Ease::InOutSine}, {"EaseInOutQuart", Ease::InOutQuart},
        {"LINEAR", Ease::Linear},
    };
    for (auto& [text, ease] : spellings)
        EXPECT_EQ(Eases::Parse(text), ease) << text;
    EXPECT_EQ(Eases::Parse("Wobbly"), std::nullopt);
    EXPECT_EQ(Eases::Parse(""), std::nullopt);
    // -1 and 32 are the nearest values outside the valid range of 0 to 31.
    EXPECT_EQ(Eases::FromValue(-1), std::nullopt);
    EXPECT_EQ(Eases::FromValue(32), std::nullopt);
}

}  // namespace
}  // namespace platform

// The three short number variants and their float and double entry points.
#include "game/foundation/text/number_abbreviation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/foundation/extensions/extension_helpers.h"
#include "game/foundation/math/double_extensions.h"
#include "game/foundation/math/float_extensions.h"
#include "game/foundation/math/integer_extensions.h"

namespace game {
namespace {

const Culture& EnUs() {
    static const Culture c = Culture::FromName("en-US");
    return c;
}
const Culture& DeDe() {
    static const Culture c = Culture::FromName("de-DE");
    return c;
}

// Covers the variant that cuts the mantissa to four characters instead of rounding to fit: 12345
// formats as "12.35" and is cut to "12.3".
TEST(NumberAbbreviation, FourCharacterVariantAtTheTablesEdges) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double num;
        const char* expected;
    };
    // Exact powers of 1000 catch an estimate that lands one short: 1e15 with power 4 would read
    // "1000t" instead of "1.00q". Negative numbers are expected in the grouped form however large
    // they are.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {999.5, "1,000"},  // below 1000 the grouped whole-number form
        {-5, "-5"},
        {-1234567, "-1,234,567"},
        {1000, "1.00k"},
        {1500, "1.50k"},
        {1500.7, "1.50k"},
        {12345, "12.3k"},
        {123456, "123k"},
        {999999, "1000k"},  // the power is taken before rounding
        {1e6, "1.00m"},
        {1234567, "1.23m"},
        {1e15, "1.00q"},
        {1e18, "1.00aa"},
        {DBL_MAX, "179ds"},  // entry 101, the last a double reaches
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(c.num, EnUs()), c.expected) << c.num;

    // The unsigned 64-bit entry point must give the same texts, up to its maximum of about 18.4 x
    // 1000^6.
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::uint64_t{999}, EnUs()), "999");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::uint64_t{1000}, EnUs()), "1.00k");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::uint64_t{1000000000000000000ull}, EnUs()),
              "1.00aa");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::numeric_limits<std::uint64_t>::max(), EnUs()),
              "18.4aa");
    // A comma culture keeps the cut clean: no separator left hanging before the suffix.
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(123456, DeDe()), "123k");
    // The comma counts as one of the four characters, just as the point does.
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(12345, DeDe()), "12,3k");
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(1234, DeDe()), "1,23k");
}

// Here the mantissa keeps both decimals whatever its length, so 12345 gives "12.35k" where the
// four-character variant gives "12.3k".
TEST(NumberAbbreviation, SinglePrecisionVariantAtTheTablesEdges) {
    struct Case {
        int num;
        const char* expected;
    };
    // Negative numbers stay plain and ungrouped, down to INT_MIN, whose absolute value does not
    // fit an int.
    const Case cases[] = {
        {999, "999"},         {-1, "-1"},         {INT_MIN, "-2147483648"},
        {1000, "1.00k"},      {1500, "1.50k"},    {12345, "12.35k"},
        {999999, "1000.00k"}, {1000000, "1.00m"}, {INT_MAX, "2.15b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerExtensions::AbbrivateNum(c.num, EnUs()), c.expected) << c.num;
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(1500, DeDe()), "1,50k");

    // The float form rounds down first and holds huge numbers to the int range.
    EXPECT_EQ(FloatExtensions::AbbrivateNum(1999.9f, EnUs()), "2.00k");
    // Rounding down goes toward negative infinity, so -5.5 becomes -6, not -5.
    EXPECT_EQ(FloatExtensions::AbbrivateNum(-5.5f, EnUs()), "-6");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(3e9f, EnUs()), "2.15b");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(std::nanf(""), EnUs()), "NaN");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(-HUGE_VALF, EnUs()), "-Infinity");
}

// The decimals go only when both are zero: 12000 gives "12k", but 1500 keeps "1.50k".
TEST(NumberAbbreviation, VariantDroppingZeroDecimals) {
    struct Case {
        int num;
        const char* expected;
    };
    // The zeros are judged after rounding: 999999 has the mantissa 999.999, which becomes 1000.00
    // and so loses its decimals.
    const Case cases[] =
        {
            {999, "999"},    {-20000, "-20000"}, {1000, "1k"},    {1500, "1.50k"},
            {12000, "12k"},  {12500, "12.50k"},  {1000000, "1m"}, {999999, "1000k"},
            {1005, "1.01k"},  // 1.00499999... reads as 1.005 at the runtime's 15 digits
        };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerExtensions::AbbrivateNumWithFP(c.num, EnUs()), c.expected) << c.num;
    EXPECT_EQ(IntegerExtensions::AbbrivateNumWithFP(1000, DeDe()), "1k");
    EXPECT_EQ(IntegerExtensions::AbbrivateNumWithFP(1500, DeDe()), "1,50k");

    struct FloatCase {
        float num;
        const char* expected;
    };
    // Below 1000 the float form shows decimals too, dropped when they round to zero, as 10.001
    // does. From 1000 on it keeps them, so 1000 gives "1.00k" where the integer form gives "1k".
    const FloatCase floats[] = {
        {5, "5"},         {5.5f, "5.50"}, {0, "0"},        {999.5f, "999.50"},     {10.001f, "10"},
        {-3.5f, "-3.50"}, {-0.001f, "0"}, {1000, "1.00k"}, {std::nanf(""), "NaN"},
    };
    for (const auto& c : floats)
        EXPECT_EQ(FloatExtensions::AbbrivateNumWithFP(c.num, EnUs()), c.expected) << c.num;
    EXPECT_EQ(FloatExtensions::AbbrivateNumWithFP(5.5f, DeDe()), "5,50");
    EXPECT_EQ(FloatExtensions::AbbrivateNumWithFP(7, DeDe()), "7");
}

// Calls PowerOf directly with estimates that are deliberately off, to show that the result depends
// on the number alone.
TEST(NumberAbbreviation, PowerIsExactAndHeldToTheTable) {
    struct Case {
        double num, estimate;
        int power;
    };
    // The NaN estimate starts at 1 and climbs to 100; 1e9 is clamped to 681 and walks back down to
    // the same power.
    const Case cases[] = {
        {1000, 0.9999999, 1},    // an estimate just short of the boundary
        {999999, 2.0000001, 1},  // an estimate just past it
        {1e15, 4.9999999999, 5},    {DBL_MAX, 102.7, 102},
        {1e300, std::nan(""), 100},  // a broken estimate is recovered
        {1e300, 1e9, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberAbbreviation::PowerOf(c.num, c.estimate), c.power) << c.num;
    EXPECT_EQ(NumberAbbreviation::Suffix(1), "k");
    EXPECT_EQ(NumberAbbreviation::Suffix(6), "aa");
    EXPECT_EQ(NumberAbbreviation::Suffix(681), "zz");
    // Powers beyond either end take the last or the first suffix rather than read outside the
    // table.
    EXPECT_EQ(NumberAbbreviation::Suffix(5000), "zz");
    EXPECT_EQ(NumberAbbreviation::Suffix(-3), "k");
}

// Five named suffixes and 26 x 26 letter pairs make 681 entries, matching the highest power
// PowerOf returns.
TEST(NumberAbbreviation, SuffixTableHoldsTheNamedPowersThenEveryLetterPair) {
    const auto& table = ExtensionHelpers::CURRENCY_ABBREVATIONS();
    // Indexes are one below the power. A pair sits at 5 + 26 x first letter + second letter,
    // counting from a = 0: "ds" is 5 + 78 + 18 = 101.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "k"},  {1, "m"},   {2, "b"},   {3, "t"},    {4, "q"},    {5, "aa"},
        {6, "ab"}, {30, "az"}, {31, "ba"}, {101, "ds"}, {680, "zz"},
    };
    for (const auto& [index, suffix] : cases)
        EXPECT_EQ(table[index], suffix) << index;
}

}  // namespace
}  // namespace game

/*
 * Pins down how Culture rounds and groups numbers and how it resolves names. The format tests run
 * tables of inputs through FormatFixed and FormatGrouped and print the failing row's values. The
 * name tests cover the lookup results and the order of the table, then change the application's
 * culture name under a running test world to see Current follow it.
 */
#include "game/foundation/text/culture.h"

#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace game {
namespace {

// Static, so the address taken in the case tables stays valid.
const Culture& EnUs() {
    static const Culture c = Culture::FromName("en-US");
    return c;
}
const Culture& DeDe() {
    static const Culture c = Culture::FromName("de-DE");
    return c;
}

// The digits column matters as much as the decimals: the same value with the same decimals can
// round either way, as 1.005 does at 15 and 17 digits.
TEST(CultureFormat, FixedFormsRoundHalvesAwayFromZeroAfterTheRuntimePrecision) {
    struct Case {
        double value;
        int decimals;
        int digits;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 0, 15, "3"},
        {-2.5, 0, 15, "-3"},
        {0.5, 0, 15, "1"},
        {0.125, 2, 15, "0.13"},
        {1.005, 2, 15, "1.01"},  // 1.00499999999999989... reads as 1.005 at 15 digits
        {1.005, 2, 17, "1.00"},
        {9.995, 2, 15, "10.00"},  // the carry runs into a new digit
        {0.0001, 2, 15, "0.00"},
        {-0.001, 2, 15, "0.00"},  // no minus sign on a zero result
        {-0.4, 0, 15, "0"},
        {123456789.0, 0, 15, "123456789"},
        {1e20, 0, 15, "100000000000000000000"},
        {static_cast<double>(0.1f), 2, 7, "0.10"},
        {static_cast<double>(12.345f), 2, 7, "12.35"},  // 12.3450002... at 7 digits
        {static_cast<double>(12.345f), 2, 15, "12.35"},
        {static_cast<double>(2.675f), 2, 7, "2.68"},
        {static_cast<double>(2.675f), 2, 15, "2.67"},  // 2.67499995...
    };
    for (const auto& c : cases)
        EXPECT_EQ(Culture::Invariant().FormatFixed(c.value, c.decimals, c.digits), c.expected)
            << c.value << " with " << c.decimals << " decimals at " << c.digits << " digits";
}

TEST(CultureFormat, GroupedFormsUseTheCulturesSeparators) {
    struct Case {
        const Culture* culture;
        double value;
        int decimals;
        const char* expected;
    };
    // The cases store a pointer to this local, so it has to be declared before them and outlive
    // the loop.
    const Culture fr = Culture::FromName("fr-FR");
    // Grouping must follow rounding: 999.5 has three whole digits but becomes 1000 and so needs a
    // separator. The 100000 row guards against a separator before the first digit.
    const Case cases[] = {
        {&EnUs(), 1234567.891, 2, "1,234,567.89"},
        {&DeDe(), 1234567.891, 2, "1.234.567,89"},
        {&fr, 1234567.0, 0, "1\u202F234\u202F567"},
        {&EnUs(), 999.5, 0, "1,000"},
        {&EnUs(), -1234.0, 0, "-1,234"},
        {&EnUs(), 100000.0, 0, "100,000"},
        {&EnUs(), 123.0, 0, "123"},
        {&EnUs(), 0.0, 0, "0"},
        {&Culture::Invariant(), 1234.5, 1, "1,234.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.culture->FormatGrouped(c.value, c.decimals), c.expected)
            << c.culture->name << " " << c.value;
    // The fixed form leaves out the group separator even in a culture that has one.
    EXPECT_EQ(DeDe().FormatFixed(1234.5, 2), "1234,50");
}

// The number of decimals and the culture have no effect on these texts, as the table entries don't
// override the symbols.
TEST(CultureFormat, NonFiniteNumbersUseTheFixedSymbols) {
    EXPECT_EQ(EnUs().FormatFixed(std::nan(""), 2), "NaN");
    EXPECT_EQ(EnUs().FormatGrouped(HUGE_VAL, 0), "Infinity");
    EXPECT_EQ(EnUs().FormatFixed(-HUGE_VAL, 2), "-Infinity");
}

TEST(CultureNames, SpecificNeutralInvariantAndUnknownNamesResolve) {
    Culture upper = Culture::FromName("DE-de");
    EXPECT_EQ(upper.name, "de-DE");
    ASSERT_TRUE(upper.region);
    EXPECT_EQ(upper.region->isoCurrencySymbol, "EUR");
    EXPECT_EQ(upper.region->currencySymbol, "€");

    // Only the decimal separator is checked, which the German entries don't all share: de-CH uses
    // a point.
    Culture neutral = Culture::FromName("de");
    EXPECT_EQ(neutral.name, "de");
    EXPECT_TRUE(neutral.IsNeutral());
    EXPECT_FALSE(neutral.region);
    EXPECT_EQ(neutral.decimalSeparator, ",");

    EXPECT_TRUE(Culture::FromName("").IsInvariant());
    Culture unknown = Culture::FromName("xx-YY");
    EXPECT_EQ(unknown.name, "xx-YY");
    EXPECT_FALSE(unknown.region);
    EXPECT_EQ(unknown.decimalSeparator, ".");

    const auto& table = Culture::SpecificCultures();
    ASSERT_FALSE(table.empty());
    // The strict comparison also fails on a duplicate name, not just on a wrong order.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].name, table[i].name);
    for (const auto& c : table)
        EXPECT_TRUE(c.region) << c.name;
}

TEST(CultureNames, CurrentFollowsTheApplicationsCultureName) {
    platform::testing::TestWorld tw;
    EXPECT_EQ(Culture::Current().name, "en-US");
    // The world stays the same and only its name changes, so this fails if Current keeps its
    // cached culture too long.
    tw.world().App().cultureName = "de-DE";
    EXPECT_EQ(Culture::Current().decimalSeparator, ",");
    // Going back to an empty name must replace the cached German culture as well.
    tw.world().App().cultureName = "";
    EXPECT_TRUE(Culture::Current().IsInvariant());
}

}  // namespace
}  // namespace game

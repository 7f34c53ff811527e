/*
 * Checks the counter as a player would see it, by reading its text, its flying pieces and its
 * settled value after stepping time by hand. The fixture shows one gem counter over a stored
 * balance of 100, and the tests change the wallet rather than the counter, so a change has to
 * travel through the flight or the count-up to reach the text. A separate parameterised suite
 * checks number formatting without a scene.
 */
#include "game/meta/economy/currency_panel_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/app/developer_build.h"
#include "game/meta/economy/economy_test_fixture.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "platform/input/input_system.h"
#include "platform/ui/text.h"

namespace game {
namespace {

class CurrencyPanelHandlerTest : public testing::EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        // Stored before the counter is shown, so the first appearance takes 100 as its starting
        // value with no count-up.
        gems->StoreCurrency(100);
        counter = Counter(CurrencyService::Gems);
        Show(counter);
    }
    std::string Shown() const { return counter->currencyText->text(); }
    CurrencyPanelHandler* counter = nullptr;
};

TEST_F(CurrencyPanelHandlerTest, ShowsTheStoredBalanceAndFitsItsBackground) {
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(counter->ShownCurrency(), 100);
    gems->AddCurrency(123456, true);
    // One frame is needed: the background is refitted in LateUpdate, not when the text is set.
    tw.Step();
    EXPECT_EQ(Shown(), "123556");
    const float textWidth = counter->currencyText->GetPreferredValues().x;
    EXPECT_NEAR(counter->backgroundRect->sizeDelta().x,
                textWidth + counter->backgroundWidthModifier, 0.5f);
}

// How a plain change reaches a visible counter.
struct CountCase {
    const char* name;
    bool instant;
    double seconds;  // after the change
    // Both limits are included. Half a second into 100 to 150 the exact value is 125, and 118..132
    // allows 0.14 s of drift at 50 per second.
    double shownLow, shownHigh;
    bool counting;
};

class CountUpTest : public CurrencyPanelHandlerTest,
                    public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountUpTest, MovesAtOnceOrOverASecond) {
    const CountCase& c = GetParam();
    gems->AddCurrency(50, c.instant);
    tw.StepSeconds(c.seconds);
    // Works because gems are shown here as bare digits; std::stod would stop at a grouping comma.
    const double shown = std::stod(Shown());
    EXPECT_GE(shown, c.shownLow);
    EXPECT_LE(shown, c.shownHigh);
    EXPECT_EQ(counter->IsCounting(), c.counting);
}

INSTANTIATE_TEST_SUITE_P(Counter, CountUpTest,
                         ::testing::Values(CountCase{"InstantJumps", true, 0, 150, 150, false},
                                           CountCase{"HalfWayThrough", false, 0.5, 118, 132, true},
                                           CountCase{"DoneAfterASecond", false, 1.05, 150, 150,
                                                     false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CurrencyPanelHandlerTest, ASecondChangeSettlesTheFirstAndCountsFromThere) {
    gems->AddCurrency(50, false);
    tw.StepSeconds(0.3);
    // Arrives 0.3 s into the first count, so the number on screen is still near 115.
    gems->AddCurrency(-20, false);
    EXPECT_EQ(counter->ShownCurrency(), 150) << "the first change is settled";
    EXPECT_EQ(counter->AnimatingCurrency(), -20);
    tw.StepSeconds(1.05);
    EXPECT_EQ(Shown(), "130");
    EXPECT_EQ(counter->ShownCurrency(), 130);
}

TEST_F(CurrencyPanelHandlerTest, HidingMidCountSettlesTheValue) {
    gems->AddCurrency(40, false);
    tw.StepSeconds(0.2);
    // Nothing is stepped afterwards, so the value must settle within this call.
    counter->Disappear();
    EXPECT_EQ(counter->ShownCurrency(), 140);
    EXPECT_FALSE(counter->IsCounting());
    gems->AddCurrency(5, true);
    EXPECT_EQ(counter->ShownCurrency(), 140) << "a hidden counter hears nothing";
}

TEST_F(CurrencyPanelHandlerTest, AFakeFlightStoresNothingButTheCounterCountsItsPieces) {
    // The callback belongs to the flight, so six pieces still give one completion.
    int completions = 0;
    gems->AddCurrency(
        60, {0, -600}, [&] { ++completions; }, nullptr, 0, true);
    EXPECT_EQ(gems->Currency(), 100);
    EXPECT_EQ(counter->FlowHandler()->ActivePieces().size(), 6u);
    // Long enough for the last piece to land and the count-up after it to finish.
    tw.StepSeconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(counter->ShownCurrency(), 160);
    EXPECT_EQ(Shown(), "160");
    EXPECT_EQ(gems->Currency(), 100);
}

TEST_F(CurrencyPanelHandlerTest, AnExactPieceCountOverridesTheCurrencysChoice) {
    gems->AddCurrency(60, {0, 0}, nullptr, nullptr, 2, false);
    // By its own rate the currency would send six.
    EXPECT_EQ(counter->FlowHandler()->ActivePieces().size(), 2u);
    EXPECT_EQ(gems->Currency(), 160) << "stored at once; shown as the pieces land";
    EXPECT_EQ(counter->ShownCurrency(), 100);
}

TEST_F(CurrencyPanelHandlerTest, TheCounterShownLastOwnsTheFlightAndBothCount) {
    // Shown second, so its handler replaces the first counter's in the wallet.
    CurrencyPanelHandler* second = Counter(CurrencyService::Gems, {0, -200});
    Show(second);
    gems->AddCurrency(30, {0, -600});
    EXPECT_EQ(counter->FlowHandler()->ActivePieces().size(), 0u);
    EXPECT_EQ(second->FlowHandler()->ActivePieces().size(), 3u);
    tw.StepSeconds(3);
    EXPECT_EQ(counter->ShownCurrency(), 130) << "every counter steps with each piece";
    EXPECT_EQ(second->ShownCurrency(), 130);

    // Removes the handler with it. The first counter is still visible but no longer registered, so
    // the next 10 gems send it no pieces until it is hidden and shown again.
    second->Disappear();
    tw.StepSeconds(0.1);
    EXPECT_FALSE(gems->HasKestoFlowHandler()) << "the other counter does not take it back";
    gems->AddCurrency(10, {0, 0});
    EXPECT_EQ(counter->FlowHandler()->ActivePieces().size(), 0u);
    counter->Disappear();
    tw.StepSeconds(0.1);
    Show(counter);
    gems->AddCurrency(10, {0, 0});
    EXPECT_EQ(counter->FlowHandler()->ActivePieces().size(), 1u);
}

TEST_F(CurrencyPanelHandlerTest, TheAddCheatExistsOnlyInDeveloperBuilds) {
    // Pressed and released with a frame between, so the key counts as down once; 100 + 500 = 600
    // shows a single grant.
    world().Service<platform::InputSystem>().InjectKey(platform::KeyCode::A, true);
    tw.Step();
    world().Service<platform::InputSystem>().InjectKey(platform::KeyCode::A, false);
    tw.Step();
    EXPECT_EQ(gems->Currency(), kIsDeveloperBuild ? 600 : 100);
}

TEST_F(CurrencyPanelHandlerTest, ACounterWithoutAWalletShowsAndHearsNothing) {
    // Unknown to the currency service, so the counter finds no wallet: it keeps the 0 it was built
    // with and leaves the gem counter's flights alone, as the single piece at the end shows.
    auto stranger = testing::MakeCurrency("Stars", "star", "StarFlowPiece", 1, 5);
    world().BeginConstruction();
    auto* lost = BuildCurrencyCounter(canvas->transform(), stranger, {0, 300}, {0.5f, 0.5f});
    world().EndConstruction();
    Show(lost);
    EXPECT_EQ(lost->Currency(), nullptr);
    EXPECT_EQ(lost->currencyText->text(), "0");
    gems->AddCurrency(5, {0, 0});
    EXPECT_EQ(counter->FlowHandler()->ActivePieces().size(), 1u);
}

struct FormatCase {
    const char* name;
    bool abbreviate;
    bool group;
    // Null leaves the format unset; an empty string sets a blank one.
    const char* special;
    double value;
    const char* text;
};

class CounterFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CounterFormatTest, FormatsTheNumber) {
    const FormatCase& c = GetParam();
    CurrencyScriptable currency;
    currency.key = "Gem";
    currency.willAbbrivate = c.abbreviate;
    currency.willFormat = c.group;
    if (c.special)
        currency.specialFormat = c.special;
    EXPECT_EQ(CurrencyPanelHandler::FormatCurrency(currency, c.value), c.text);
}

// The blank and unusable formats both end on the plain number, 5, one skipped before formatting
// and the other after it throws.
INSTANTIATE_TEST_SUITE_P(
    Counter, CounterFormatTest,
    ::testing::Values(FormatCase{"BareZeroIsNotBlank", false, false, nullptr, 0, "0"},
                      FormatCase{"BareRoundsToAWholeNumber", false, false, nullptr, 12.6, "13"},
                      FormatCase{"Grouped", false, true, nullptr, 1234567, "1,234,567"},
                      FormatCase{"Abbreviated", true, false, nullptr, 1500, "1.50k"},
                      FormatCase{"AbbreviatedSmall", true, false, nullptr, 999, "999"},
                      FormatCase{"Special", false, false, "x{0}", 5, "x5"},
                      FormatCase{"BlankSpecialIsIgnored", false, false, "", 5, "5"},
                      FormatCase{"UnusableSpecialFallsBack", false, false, "{1}", 5, "5"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game

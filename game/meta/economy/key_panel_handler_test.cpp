/*
 * Exercises the key row against a wallet: which slots light for a balance, when a plain change or
 * a flight repaints them, what hiding does to pieces in flight, and how the gate hides the row.
 * The tests show a row, act on the wallet, and step the test clock where pieces have to land.
 */
#include "game/meta/economy/key_panel_handler.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/meta/economy/economy_test_fixture.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "platform/ui/image.h"

namespace game {
namespace {

class KeyPanelHandlerTest : public testing::EconomyUiTest {
  protected:
    // Reads the lit state from the alpha: 0.5 lies between the row's default off colour at 0.25
    // and its on colour at 1. The default sprites are the same for both states and could not tell
    // them apart.
    std::vector<bool> Lit(const KeyPanelHandler* row) const {
        std::vector<bool> lit;
        for (const auto& key : row->keys)
            lit.push_back(key->color().a > 0.5f);
        return lit;
    }
};

struct RowCase {
    const char* name;
    int slots;
    double balance;
    std::vector<bool> lit;
};

class KeyRowTest : public KeyPanelHandlerTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(KeyRowTest, LightsOneSlotPerWholeKey) {
    const RowCase& c = GetParam();
    // Stored before the row is shown, and storing raises no event, so the lit slots come from the
    // paint in PreAppear.
    keys->StoreCurrency(c.balance);
    KeyPanelHandler* row = KeyRow(c.slots);
    Show(row);
    EXPECT_EQ(Lit(row), c.lit);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyRowTest,
                         ::testing::Values(RowCase{"TwoOfThree", 3, 2, {true, true, false}},
                                           RowCase{"MoreKeysThanSlots", 3, 5, {true, true, true}},
                                           RowCase{
                                               "FractionalTruncates", 3, 2.9, {true, true, false}},
                                           RowCase{"None", 3, 0, {false, false, false}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(KeyPanelHandlerTest, APlainChangeRedrawsTheRowAtOnce) {
    KeyPanelHandler* row = KeyRow();
    Show(row);
    // This overload has no sender position, so it raises the custom event and no time has to pass.
    keys->AddCurrency(2, false);
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, true, false}));
}

TEST_F(KeyPanelHandlerTest, AKeyPieceLightsItsSlotOnArrival) {
    KeyPanelHandler* row = KeyRow();
    Show(row);
    // Passing a position selects the flight form: the balance is already 1 here, while the row
    // stays dark until the landing.
    keys->AddCurrency(1, {0, -700});
    EXPECT_TRUE(KeyPanelHandler::HasMovingKey());
    EXPECT_EQ(Lit(row), (std::vector<bool>{false, false, false})) << "lit when the piece lands";
    tw.StepSeconds(3);
    EXPECT_FALSE(KeyPanelHandler::HasMovingKey());
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, false, false}));
}

TEST_F(KeyPanelHandlerTest, EachLandedKeyStepsTheWalletsCountersAtOnce) {
    KeyPanelHandler* row = KeyRow();
    Show(row);
    std::vector<std::pair<double, bool>> visible;
    platform::Connection heard =
        keys->OnVisibleCurrencyUpdate().Connect([&](double delta, bool instant) {
            visible.push_back({delta, instant});
        });
    keys->AddCurrency(2, {0, -700});
    EXPECT_TRUE(visible.empty()) << "a flight tells the counters piece by piece";
    tw.StepSeconds(3);
    // The change of 2 lands as two pieces worth 1 each, both flagged as instant.
    EXPECT_EQ(visible, (std::vector<std::pair<double, bool>>{{1, true}, {1, true}}));
}

TEST_F(KeyPanelHandlerTest, HidingWithAKeyInFlightTakesThePiecesBack) {
    KeyPanelHandler* row = KeyRow();
    Show(row);
    keys->AddCurrency(2, {0, -700});
    ASSERT_EQ(row->FlowHandler()->ActivePieces().size(), 2u);
    row->Disappear();
    EXPECT_TRUE(row->FlowHandler()->ActivePieces().empty());
    EXPECT_FALSE(KeyPanelHandler::HasMovingKey());
    EXPECT_EQ(keys->Currency(), 2) << "the keys stay stored";
}

TEST_F(KeyPanelHandlerTest, ALockedChestKeepsTheRowHidden) {
    std::vector<std::string> asked;
    // Set before the row is created, because the row asks only at its first enable.
    KeyPanelHandler::SetFeatureGate([&](std::string_view feature) {
        asked.emplace_back(feature);
        return false;
    });
    KeyPanelHandler* row = KeyRow();
    EXPECT_EQ(asked, std::vector<std::string>{"chest"});
    // The row is hidden by a zero scale; its object is not deactivated.
    EXPECT_EQ(row->transform()->localScale().x, 0);
}

}  // namespace
}  // namespace game

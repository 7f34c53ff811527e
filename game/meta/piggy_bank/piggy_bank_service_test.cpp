/*
 * Checks the piggy bank from its stored amount to the payout, and the collector that shows gems
 * flying into it at the level end. The fixture writes an amount to the preferences, builds the
 * service over it and sets the remote thresholds directly in a shared config object. Tables of
 * cases drive the filling, the state queries and the flights, while single tests cover refusals
 * and the plain payout. Flights advance only when a test steps the tweens, so what holds at launch
 * and what holds after landing are checked apart.
 */
#include "game/meta/piggy_bank/piggy_bank_service.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/logging/kesto_log.h"
#include "game/meta/economy/economy_test_fixture.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/piggy_bank/piggy_currency_collector.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

class PiggyBankTest : public testing::EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        // Defaults for the tests below. The service reads the thresholds at each use, so a test
        // may change them before or after it builds the bank.
        configs->data.piggyBankClaimableGemCount = 40;
        configs->data.piggyBankMaxGemCount = 100;
    }
    // A bank over the stored amount.
    PiggyBankService* Bank(float stored) {
        // Written before the service is built, because Initialize takes its amount from this key.
        platform::Preferences::SetFloat(PiggyBankService::CURRENT_GEM_COUNT_KEY, stored);
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Piggy");
        bank = go->AddComponent<PiggyBankService>();
        bank->InjectDependencies(ServiceDependencies{{configs}});
        world().EndConstruction();
        return bank;
    }
    // The fallback of -1 tells a key that was never written from a stored 0.
    float Stored() const {
        return platform::Preferences::GetFloat(PiggyBankService::CURRENT_GEM_COUNT_KEY, -1);
    }

    std::shared_ptr<GameConfigs> configs = std::make_shared<GameConfigs>();
    PiggyBankService* bank = nullptr;
};

// One AddGem call: the capacity and amount before it, then the amount and the accepted part
// expected after it.
struct AddCase {
    const char* name;
    float capacity;
    float before;
    float add;
    float after;
    float justCollected;
};

class PiggyAddGemTest : public PiggyBankTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(PiggyAddGemTest, TakesUpToTheRoomLeftAndStoresIt) {
    const AddCase& c = GetParam();
    configs->data.piggyBankMaxGemCount = c.capacity;
    Bank(c.before);
    std::vector<float> heard;
    auto sub = bank->CurrentGemCount().Subscribe([&heard](float v) { heard.push_back(v); });
    bank->AddGem(c.add);
    EXPECT_FLOAT_EQ(bank->CurrentGems(), c.after);
    EXPECT_FLOAT_EQ(bank->JustCollectedGemCount(), c.justCollected);
    EXPECT_FLOAT_EQ(Stored(), c.after) << "written on every change";
    // Stops here on an empty list, since front and back below need at least one element.
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.front(), c.before) << "a subscriber hears the amount at once";
    EXPECT_FLOAT_EQ(heard.back(), c.after);
}

// The accepted part is the smaller of the offer and the room. At 90 of 100 the room is 10, so 25
// becomes 10; at 80 over a capacity of 50 it is -30, which brings the bank down to 50.
INSTANTIATE_TEST_SUITE_P(Piggy, PiggyAddGemTest,
                         ::testing::Values(AddCase{"RoomForAll", 100, 10, 25, 35, 25},
                                           AddCase{"CutAtTheCapacity", 100, 90, 25, 100, 10},
                                           AddCase{"FullTakesNothing", 100, 100, 5, 100, 0},
                                           AddCase{"ALoweredCapacityCutsTheBank", 50, 80, 10, 50,
                                                   -30},
                                           AddCase{"NoCapacityTakesNothing", 0, 0, 30, 0, 0}),
                         [](const auto& info) { return info.param.name; });

// The first AddGem leaves 35 in the bank and 5 as the last accepted part. The throw comes before
// either is assigned, so both values and the stored amount must survive it.
TEST_F(PiggyBankTest, ANegativeAmountThrowsAndChangesNothing) {
    Bank(30);
    bank->AddGem(5);
    EXPECT_THROW(bank->AddGem(-1), std::out_of_range);
    EXPECT_FLOAT_EQ(bank->CurrentGems(), 35);
    EXPECT_FLOAT_EQ(bank->JustCollectedGemCount(), 5);
    EXPECT_FLOAT_EQ(Stored(), 35);
}

// Thresholds and an amount, with the answers expected from the state queries. The fill is measured
// against the capacity, not against the claimable amount.
struct StateCase {
    const char* name;
    float claimable;
    float capacity;
    float amount;
    bool isClaimable;
    bool isFull;
    const char* sprite;  // which of the four
    float fill;
};

class PiggyStateTest : public PiggyBankTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(PiggyStateTest, ClaimableFullSpriteAndFill) {
    const StateCase& c = GetParam();
    configs->data.piggyBankClaimableGemCount = c.claimable;
    configs->data.piggyBankMaxGemCount = c.capacity;
    Bank(c.amount);
    // Three of the four default sprites share one name, so distinct names are needed to see which
    // was chosen.
    bank->EmptySprite = "empty";
    bank->NotClaimableSprite = "not claimable";
    bank->ClaimableSprite = "claimable";
    bank->FullSprite = "full";
    EXPECT_EQ(bank->IsClaimable(), c.isClaimable);
    EXPECT_EQ(bank->IsFull(), c.isFull);
    EXPECT_EQ(bank->GetPiggySprite(), c.sprite);
    EXPECT_FLOAT_EQ(PiggyBankService::FillOf(c.amount, c.capacity), c.fill);
}

// At 39.9 the sprite compares whole gems, 39 against 40, while the fill keeps the fraction. With
// both thresholds at 0 an empty bank counts as claimable and full, since 0 >= 0, yet shows the
// empty sprite. A capacity of -5 makes 10 gems full, but FillOf returns 0 for it.
INSTANTIATE_TEST_SUITE_P(
    Piggy, PiggyStateTest,
    ::testing::Values(StateCase{"Empty", 40, 100, 0, false, false, "empty", 0},
                      StateCase{"JustShortOfClaimable", 40, 100, 39.9f, false, false,
                                "not claimable", 0.399f},
                      StateCase{"AtClaimable", 40, 100, 40, true, false, "claimable", 0.4f},
                      StateCase{"AtCapacity", 40, 100, 100, true, true, "full", 1},
                      StateCase{"OverALoweredCapacity", 40, 50, 80, true, true, "full", 1},
                      StateCase{"NoRemoteValues", 0, 0, 0, true, true, "empty", 0},
                      StateCase{"NegativeCapacity", 0, -5, 10, true, true, "full", 0}),
    [](const auto& info) { return info.param.name; });

// The amount in the bank and the number of flying pieces expected for it.
struct TransferCase {
    const char* name;
    float amount;
    std::size_t pieces;
};

class PiggyTransferTest : public PiggyBankTest,
                          public ::testing::WithParamInterface<TransferCase> {};

// The wallet holds the amount and the bank is empty as soon as the call returns, with the pieces
// still in the air. The completion callback and the number shown on the counter are checked after
// the flight.
TEST_P(PiggyTransferTest, AClaimableBankFliesIntoTheGemCounterAndEmpties) {
    const TransferCase& c = GetParam();
    configs->data.piggyBankMaxGemCount = 1000;
    Bank(c.amount);
    CurrencyPanelHandler* counter = Counter(CurrencyService::Gems, {0, 800});
    Show(counter);
    int completions = 0;
    ASSERT_TRUE(bank->TransferGemsToThePlayer(canvas->transform(), [&] { ++completions; }));
    EXPECT_EQ(counter->FlowHandler()->ActivePieces().size(), c.pieces);
    EXPECT_DOUBLE_EQ(gems->Currency(), c.amount);
    EXPECT_FLOAT_EQ(bank->CurrentGems(), 0);
    EXPECT_FLOAT_EQ(Stored(), 0);
    // Enough stepped time for the pieces to land; the callback must then have run once for the
    // whole flight, not once per piece.
    tw.StepSeconds(4);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(counter->ShownCurrency(), c.amount);
}

// 40 / 5 gives 8 pieces; 300 / 5 would give 60 and is held at 50.
INSTANTIATE_TEST_SUITE_P(Piggy, PiggyTransferTest,
                         ::testing::Values(TransferCase{"FortyIsEightPieces", 40, 8},
                                           TransferCase{"ThreeHundredIsFiftyPieces", 300, 50}),
                         [](const auto& info) { return info.param.name; });

// Compares the exact amount, so 39.9 is refused at a threshold of 40. The wallet, the bank and the
// callback must stay untouched.
TEST_F(PiggyBankTest, APayoutBelowTheClaimableAmountIsRefusedWithALogLine) {
    Bank(39.9f);
    std::vector<std::string> lines;
    platform::Connection hook = framework::KestoLog::OnLog().Connect(
        [&lines](std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
    bool called = false;
    EXPECT_FALSE(bank->TransferGemsToThePlayer(canvas->transform(), [&] { called = true; }));
    // The hook writes into a local list, so it is disconnected once the call under test is done.
    hook.Disconnect();
    EXPECT_FLOAT_EQ(bank->CurrentGems(), 39.9f);
    EXPECT_DOUBLE_EQ(gems->Currency(), 0);
    EXPECT_FALSE(called);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "PiggyBankService: Not enough gem to claim. (39.9/40)");
}

// No flight is launched here, so the wallet is credited without a counter or a completion
// callback.
TEST_F(PiggyBankTest, WithoutASpawnerThePayoutIsAPlainAdd) {
    Bank(60);
    EXPECT_TRUE(bank->TransferGemsToThePlayer(nullptr, nullptr));
    EXPECT_DOUBLE_EQ(gems->Currency(), 60);
    EXPECT_FLOAT_EQ(bank->CurrentGems(), 0);
}

// The level end: the bank is filled first, then a display-only flight lands in the piggy.
class PiggyCollectorTest : public PiggyBankTest {
  protected:
    void SetUp() override {
        PiggyBankTest::SetUp();
        // The bank is built before the collector, which looks the service up when it is enabled.
        Bank(90);
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Collector", canvas->transform());
        platform::RectTransform::Of(go);
        auto* piggy = platform::GameObject::Create("Piggy", go->transform());
        platform::RectTransform::Of(piggy)->SetAnchoredPosition({0, -200});
        auto* above = platform::GameObject::Create("Above", go->transform());
        platform::RectTransform::Of(above)->SetAnchoredPosition({0, 600});
        flow =
            platform::GameObject::Create("Flow", go->transform())->AddComponent<KestoFlowHandler>();
        bounce = platform::GameObject::Create("Bounce", go->transform())
                     ->AddComponent<KestoFlowHandler>();
        // The targets and handlers are filled in before EndConstruction, because OnEnable gives up
        // when either handler is missing.
        collector = go->AddComponent<PiggyCurrencyCollector>();
        collector->flowTarget = piggy->transform();
        collector->bounceTarget = above->transform();
        collector->flowHandler = flow;
        collector->bounceHandler = bounce;
        world().EndConstruction();
    }
    KestoFlowHandler* flow = nullptr;
    KestoFlowHandler* bounce = nullptr;
    PiggyCurrencyCollector* collector = nullptr;
};

// The bank goes from 90 to its capacity of 100 and accepts 10 of the 30 gems. The flight still
// shows all 30 in three pieces: the first reaches 90 + 10 = 100 and fits, the next two reach 110
// and 120 and bounce.
TEST_F(PiggyCollectorTest, PiecesBeyondTheCapacityBounceOffAndNothingIsCredited) {
    bank->AddGem(30);
    ASSERT_FLOAT_EQ(bank->JustCollectedGemCount(), 10);
    int landed = 0;
    int bounced = 0;
    // Counts landings on the bounce handler; a bounced piece carries a value of 1 whatever the
    // piece that caused it was worth.
    platform::Connection heard = bounce->OnKestoReach().Connect([&bounced](double value) {
        EXPECT_DOUBLE_EQ(value, 1);
        ++bounced;
    });
    // The last argument makes the flight display-only: the wallet must still be at 0 after the
    // landing.
    gems->AddCurrency(
        30, platform::Vector2{0, 300}, [&] { ++landed; }, nullptr, 0, true);
    EXPECT_EQ(flow->ActivePieces().size(), 3u) << "ten gems a piece";
    EXPECT_TRUE(bounce->ActivePieces().empty());
    tw.StepSeconds(6);
    EXPECT_EQ(landed, 1);
    EXPECT_DOUBLE_EQ(collector->CollectedGemCount(), 30);
    EXPECT_EQ(bounced, 2) << "the first piece fitted, the other two bounced";
    EXPECT_DOUBLE_EQ(gems->Currency(), 0) << "a display-only flight";
    EXPECT_FLOAT_EQ(bank->CurrentGems(), 100);
}

// Covers the pairing of OnEnable and OnDisable: the wallet's flow handler is released on disabling
// and installed again on the next enabling.
TEST_F(PiggyCollectorTest, WhileEnabledItOwnsTheGemFlightsAndGivesThemBackAfter) {
    EXPECT_TRUE(gems->HasKestoFlowHandler());
    collector->SetEnabled(false);
    EXPECT_FALSE(gems->HasKestoFlowHandler());
    collector->SetEnabled(true);
    EXPECT_TRUE(gems->HasKestoFlowHandler());
}

}  // namespace
}  // namespace game

/*
 * Checks how a reward total is split into flying pieces and how those pieces travel, credit and go
 * back to the pool. The split cases call static functions and need no scene, while the flight
 * cases build a handler under the fixture's canvas and step simulated time. Credits and the
 * completion callback write into one shared list of strings, so a test can check their order as
 * well as their number. Pool and haptics counters cover what the list cannot show.
 */
#include "game/meta/economy/flow/kesto_flow_handler.h"

#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/meta/economy/economy_test_fixture.h"
#include "platform/core/object_pool.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

// One row of the split table. When perPoint is above zero the count comes from PieceCount and
// givenCount is ignored; otherwise givenCount goes straight to SplitValues.
struct SplitCase {
    const char* name;
    double total;
    double perPoint;  // 0: the count is given
    std::uint32_t maxPieces;
    std::uint32_t givenCount;
    std::vector<double> values;
};

class PieceSplitTest : public ::testing::TestWithParam<SplitCase> {};

// Exact comparison of doubles works here because the shares are whole numbers, so their sum
// carries no rounding error.
TEST_P(PieceSplitTest, SharesAreWholeAndAddUpToTheTotal) {
    const SplitCase& c = GetParam();
    const std::uint32_t count = c.perPoint > 0
                                    ? KestoFlowHandler::PieceCount(c.total, c.perPoint, c.maxPieces)
                                    : c.givenCount;
    const std::vector<double> values = KestoFlowHandler::SplitValues(c.total, count);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0.0), c.values.empty() ? 0 : c.total);
}

// The remainder goes to the first pieces: 23 over 5 is 4 each with 3 left, giving 5, 5, 5, 4, 4. A
// total below the price of one piece still gets one (5 at 10 each), and 1000 at 10 each would be
// 100 pieces but stops at 50, worth 20 each.
INSTANTIATE_TEST_SUITE_P(
    Flow, PieceSplitTest,
    ::testing::Values(SplitCase{"TwentyThreeIntoFive", 23, 0, 0, 5, {5, 5, 5, 4, 4}},
                      SplitCase{"FiveAtTenAPieceIsOnePiece", 5, 10, 50, 0, {5}},
                      SplitCase{"ThousandAtTenIsCappedAtFifty", 1000, 10, 50, 0,
                                std::vector<double>(50, 20)},
                      SplitCase{"ThreeKeysAtOneEach", 3, 1, 3, 0, {1, 1, 1}},
                      SplitCase{"ZeroPieces", 40, 0, 0, 0, {}}),
    [](const auto& info) { return info.param.name; });

// Holds one handler set up with the Gems piece template. The handler pointer is raw: the component
// belongs to its game object.
class KestoFlowHandlerTest : public testing::EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Flow", canvas->transform());
        platform::RectTransform::Of(go);
        handler = go->AddComponent<KestoFlowHandler>();
        world().EndConstruction();
        handler->SetKestoPiece(KestoFlowPiece::TemplateFor(*Asset(CurrencyService::Gems)));
        // The connection is kept in a member so that it lasts as long as the test, and each credit
        // is logged as "reach " plus its whole amount.
        reachConnection = handler->OnKestoReach().Connect(
            [this](double v) { events.push_back("reach " + std::to_string(int(v))); });
    }
    std::function<void()> Completion() {
        return [this] { events.push_back("complete"); };
    }
    KestoFlowHandler* handler = nullptr;
    std::vector<std::string> events;
    platform::Connection reachConnection;
};

// With 3 pieces the list must hold two credits, then "complete", then the last credit. Only the
// sum of the credits is checked, so the order in which unequal shares land is free.
TEST_F(KestoFlowHandlerTest, TheFlightCompletesOnceJustBeforeTheLastCreditAndReturnsItsPieces) {
    sdk::Haptics::ClearRequests();
    handler->SpawnKestoFlowDistorted(23, 3u, {0, -500}, {300, 700}, nullptr, Completion());
    EXPECT_EQ(handler->ActivePieces().size(), 3u);
    tw.StepSeconds(3);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], "complete");
    EXPECT_EQ(events[3].rfind("reach ", 0), 0u);
    int credited = 0;
    for (const std::string& e : events)
        if (e != "complete")
            credited += std::stoi(e.substr(6));
    // substr(6) above skips the six characters of "reach " to leave the number.
    EXPECT_EQ(credited, 23);
    EXPECT_TRUE(handler->ActivePieces().empty());
    // Three pieces with two taps each, one when the start delay ends and one in Arrive, make 6.
    EXPECT_EQ(sdk::Haptics::PlayedCount(sdk::HapticPreset::SoftImpact), 6)
        << "a tap at start and at arrival";
    // A piece stays spawned while it shrinks after crediting, so the pool is checked only once
    // that tween has had time to end.
    tw.StepSeconds(0.5);
    auto& pool = platform::ObjectPool::Current();
    EXPECT_EQ(pool.SpawnedCount("GemFlowPiece"), 0u);
    EXPECT_EQ(pool.FreeCount("GemFlowPiece"), 3u);

    // Three pieces are free at this point; taking two must leave one, which shows that no new ones
    // were built.
    handler->SpawnKestoFlowDistorted(10, 2u, {0, 0}, {10, 10}, nullptr, nullptr);
    EXPECT_EQ(pool.FreeCount("GemFlowPiece"), 1u) << "pieces are reused";
}

TEST_F(KestoFlowHandlerTest, ZeroPiecesSpawnNothingAndNeverComplete) {
    handler->SpawnKestoFlowDistorted(50, 0u, {0, 0}, {100, 100}, nullptr, Completion());
    tw.StepSeconds(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(handler->ActivePieces().empty());
}

// This overload is given a price per piece and a cap instead of a count: 1000 / 10 is 100, cut to
// 50. Delays then run from 0 to 0.49 s in steps of 0.01 s. No time is stepped before the checks,
// so they see the pieces as spawning left them.
TEST_F(KestoFlowHandlerTest, StartDelaysAreSpreadEvenlyOverTheFlightTime) {
    handler->SpawnKestoFlowDistorted(1000, 10, 50, {0, 0}, {0, 800}, nullptr, nullptr);
    const auto& pieces = handler->ActivePieces();
    ASSERT_EQ(pieces.size(), 50u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& s = *pieces[i]->distortedMovementSettings;
        EXPECT_NEAR(s.Delay, 0.01 * static_cast<double>(i), 1e-4);
        EXPECT_LE(s.DistortionDirection.Magnitude(), 1.0f);
        EXPECT_EQ(s.Speed, 1250);
        EXPECT_EQ(pieces[i]->transform()->localScale().x, 0) << "hidden until its delay";
    }
}

// Each piece carries 10 of the 30, yet a piece destroyed in flight reports 1. The second call
// finds no active pieces and must add nothing.
TEST_F(KestoFlowHandlerTest, DestroyingThePiecesInFlightCreditsOneEachOnlyOnce) {
    handler->SpawnKestoFlowDistorted(30, 3u, {0, -800}, {0, 800}, nullptr, Completion());
    tw.Step(5);
    handler->DestroyActiveItem();
    EXPECT_EQ(events, (std::vector<std::string>{"reach 1", "reach 1", "reach 1"}));
    EXPECT_TRUE(handler->ActivePieces().empty());
    handler->DestroyActiveItem();
    tw.StepSeconds(3);
    EXPECT_EQ(events.size(), 3u) << "no second credit, and the flight never completes";
    EXPECT_EQ(platform::ObjectPool::Current().SpawnedCount("GemFlowPiece"), 0u);
}

// The pull towards the target has length 1 at most, so a push of 4 outweighs it, and a fade time
// of 0 makes DistortionFade return without touching the push. Only the travel limit can end this
// flight.
TEST_F(KestoFlowHandlerTest, APieceKeptCirclingByItsPushSnapsHomeWithinTheBound) {
    // A push stronger than the pull that never fades: the piece would orbit forever.
    auto settings = std::make_shared<DistortedMovementSettings>();
    settings->DistortionDirection = {1, 0};
    settings->DistortionMagnitude = 4;
    settings->DistortionFadeTime = 0;
    handler->SpawnKestoFlowDistorted(12, 2u, {0, 0}, {0, 400}, settings, Completion());
    // The limit counts from the end of a piece's start delay, so the extra half second leaves room
    // beyond it.
    tw.StepSeconds(handler->maxMoveTime + 0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"reach 6", "complete", "reach 6"}));
    EXPECT_TRUE(handler->ActivePieces().empty());
}

TEST_F(KestoFlowHandlerTest, ASharedOverrideFadesItsPushForEveryPiece) {
    auto settings = std::make_shared<DistortedMovementSettings>();
    settings->DistortionDirection = {0.5f, 0};
    settings->DistortionMagnitude = 0.8f;
    settings->DistortionFadeTime = 0.5f;
    handler->SpawnKestoFlowDistorted(4, 4u, {0, 0}, {0, 600}, settings, Completion());
    // Compares pointers: the pieces must share the caller's object, not hold copies of it.
    for (const auto& piece : handler->ActivePieces())
        EXPECT_EQ(piece->distortedMovementSettings, settings);
    // Halfway through a 0.5 s fade the push should be near 0.8 * (1 - 0.25 / 0.5) = 0.4; the wide
    // bounds allow for frame steps.
    tw.StepSeconds(0.25);
    EXPECT_GT(settings->DistortionMagnitude, 0.2f);
    EXPECT_LT(settings->DistortionMagnitude, 0.6f);
    tw.StepSeconds(2);
    EXPECT_EQ(settings->DistortionMagnitude, 0);
    // Four credits and one completion.
    EXPECT_EQ(events.size(), 5u);
}

// Drives a pooled piece directly, without the handler, so the test itself must set the position,
// call Init and attach the callback before starting the movement.
TEST_F(KestoFlowHandlerTest, ATwoStepPieceSpreadsThenMovesToItsTargetAndCredits) {
    auto* piece = platform::ObjectPool::Current().Spawn<KestoFlowPiece>(handler->KestoPiece(),
                                                                        canvas->transform());
    ASSERT_NE(piece, nullptr);
    auto settings = std::make_shared<TwoStepMovementSettings>();
    settings->SpreadDirection = {0, 1};
    // Equal bounds remove the randomness: the spread ends exactly 80 units above the start, at
    // (100, 80).
    settings->SpreadMinSpeed = settings->SpreadMaxSpeed = 80;
    settings->SpreadTime = 0.5f;
    settings->MoveTime = 0.5f;
    piece->SetPosition({100, 0});
    piece->Init({400, -300}, 7, settings);
    std::vector<double> credits;
    piece->OnKestoReach = [&](double v) { credits.push_back(v); };
    piece->TwoStepMovement();
    tw.StepSeconds(0.45);
    EXPECT_NEAR(piece->Position().x, 100, 0.5f);
    EXPECT_GT(piece->Position().y, 50) << "spreading along its direction";
    EXPECT_LE(piece->Position().y, 80);
    EXPECT_TRUE(credits.empty());
    // Brings the total to 1.15 s, past the 0.5 s spread and the 0.5 s move, so the piece has
    // arrived and sits exactly on its target.
    tw.StepSeconds(0.7);
    EXPECT_EQ(credits, std::vector<double>{7});
    EXPECT_EQ(piece->Position(), (platform::Vector2{400, -300}));
    tw.StepSeconds(0.5);
    EXPECT_EQ(platform::ObjectPool::Current().SpawnedCount("GemFlowPiece"), 0u)
        << "back in the pool";
}

}  // namespace
}  // namespace game

/*
 * Drives the level service inside a built set of run services and reads back what the level
 * handler, the game state, the ad provider, the menus and the trace recorded. The first tests pick
 * levels by number and compare ids. The next ones complete a level and follow the effects in
 * order, and the last ones build a level of two stages and listen to the handler's events. Setup
 * objects are adjusted before Build, while listeners connect after it, because Build is what
 * provides the handler.
 */
#include "game/gameplay/levels/level_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/gameplay/game_state/run_services_fixture.h"
#include "game/gameplay/levels/default_mini_game.h"
#include "game/gameplay/levels/default_mini_game_handler.h"
#include "platform/core/connection.h"
#include "platform/core/random.h"

namespace game {
namespace {

using testing::RunServicesTest;

// --- the level choice ---

struct ChoiceCase {
    // Becomes the last part of the generated test's name, so it has to be unique in the suite and
    // made of letters and digits.
    const char* name;
    int count;
    // How many levels at the end of the set come back once the set has been played through; 0
    // makes the whole set start over.
    int repeatable;
};

// Runs one check of the level choice for each ChoiceCase. PlayedAt moves the level number and
// picks again, since the tests need the choice for a number without playing up to it. It
// dereferences the picked level, so the set must not be empty.
class LevelChoiceTest : public RunServicesTest, public ::testing::WithParamInterface<ChoiceCase> {
  protected:
    std::string PlayedAt(int levelNumber) {
        levels->SetCurrentLevelNumber(levelNumber);
        levels->SetCurrentLevel();
        return levels->CurrentLevel()->ID();
    }
    static std::string Id(int i) { return "level_" + std::to_string(i); }
};

// Numbers below the set's size must give the level at that index. Numbers from the size on are cut
// into cycles of n places, and two whole cycles are collected before their order is examined.
TEST_P(LevelChoiceTest, TheSetInOrderThenEachCycleAShuffleOfItsHalves) {
    const ChoiceCase& c = GetParam();
    Build(Setup(c.count, c.repeatable));
    for (int k = 0; k < c.count; ++k)
        EXPECT_EQ(PlayedAt(k), Id(k));
    const int n = c.repeatable;
    // With nothing to shuffle the number wraps around the set: for ten levels, number 10 gives
    // level_0 and number 23 gives level_3. The return is needed because the cycles below would be
    // empty.
    if (n == 0) {
        EXPECT_EQ(PlayedAt(c.count), Id(0));
        EXPECT_EQ(PlayedAt(23), Id(23 % c.count));
        return;
    }
    // With ten levels and four repeatable this is 6, so level_6 to level_9 come back. With five of
    // five it is 0 and the whole set does.
    const int firstRepeatable = c.count - n;
    std::vector<std::string> cycles[2];
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<std::string>& order = cycles[cycle];
        // Here e counts places across both cycles. With ten levels and four repeatable, cycle 0
        // covers numbers 10 to 13 and cycle 1 covers 14 to 17.
        for (int e = cycle * n; e < (cycle + 1) * n; ++e) {
            // The shared generator is put into a known state before each pick, so that the
            // comparison after it shows whether the pick left that state as it was. Other users of
            // the generator would otherwise get a different sequence after a level choice.
            platform::Random::InitState(99);
            const platform::Random::State before = platform::Random::state();
            order.push_back(PlayedAt(c.count + e));
            EXPECT_EQ(platform::Random::state(), before) << "the seeding is undone";
            EXPECT_EQ(PlayedAt(c.count + e), order.back()) << "the same number, the same level";
        }
        // The halves are split by set order with integer division: four levels give {level_6,
        // level_7} and {level_8, level_9}, while five give two levels and then three.
        std::set<std::string> firstHalf, secondHalf;
        for (int i = 0; i < n; ++i)
            (i < n / 2 ? firstHalf : secondHalf).insert(Id(firstRepeatable + i));
        // Places of the first half may hold only levels of the first half, and the same goes for
        // the second. A cycle therefore ends on a second-half level and the next begins on a
        // first-half one, so no level is played twice in a row across the boundary.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ((i < n / 2 ? firstHalf : secondHalf).count(order[i]), 1u)
                << c.name << " cycle " << cycle << " place " << i << ": " << order[i];
        // The check by halves would accept level_6 in both of the first two places; counting
        // distinct ids rules that out.
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(),
                  static_cast<std::size_t>(n))
            << "each repeatable level once a cycle";
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, LevelChoiceTest,
                         ::testing::Values(ChoiceCase{"NoneRepeatable", 10, 0},
                                           ChoiceCase{"FourRepeatable", 10, 4},
                                           ChoiceCase{"FiveRepeatableHalvesTwoAndThree", 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunServicesTest, CyclesOfFourRepeatableLevelsAreSeededApart) {
    // Many cycles: were every cycle seeded alike, all orders would be one.
    Build(Setup(10, 4));
    // Two halves of two levels allow only 2 x 2 = 4 orders, so some of the twelve cycles must
    // agree. The test can therefore ask only for more than one order, not for twelve different
    // ones.
    std::set<std::vector<std::string>> orders;
    for (int cycle = 0; cycle < 12; ++cycle) {
        std::vector<std::string> order;
        for (int e = 0; e < 4; ++e) {
            // Cycle 0 begins at number 10, right after the set, and the last place of cycle 11 is
            // number 57.
            levels->SetCurrentLevelNumber(10 + cycle * 4 + e);
            levels->SetCurrentLevel();
            order.push_back(levels->CurrentLevel()->ID());
        }
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);
}

// A set without levels is a supported state: the service warns, both the service and the handler
// hold a null level, and the game can still be started. The event then carries an empty level id.
TEST_F(RunServicesTest, AnEmptySetLeavesNoLevelAndNoHandlerLevel) {
    Build(Setup(0));
    EXPECT_EQ(levels->CurrentLevel(), nullptr);
    EXPECT_TRUE(tw.LogContains("Level set is empty!", platform::LogLevel::Warning));
    EXPECT_EQ(handler->Level(), nullptr);
    game->StartGame();
    EXPECT_TRUE(game->IsGamePlaying()) << "the run goes on without a level id";
    EXPECT_EQ(Event(0).LevelId, "");
}

// --- the win and fail paths ---

TEST_F(RunServicesTest, WinningCompletesTheHandlerFirstThenTheStateThenTheAdWithTheOldNumber) {
    standardSetup->data.hasAdOnLevelComplete = true;
    Build();
    levels->SetCurrentLevelNumber(4);
    EXPECT_EQ(levels->CurrentLevelHandler(), handler);
    EXPECT_EQ(handler->Level(), levels->CurrentLevel());
    int reportedNumber = -1;
    platform::Connection completion = handler->OnLevelComplete().Connect(
        [&](int number, ILevelHandler<LevelBase>*, bool) { reportedNumber = number; });
    game->StartGame();
    // Drops what building and starting recorded, so the trace compared below holds only the
    // effects of the completion.
    trace.clear();
    handler->CompleteLevel(false);
    // By the time the state change is traced the number has already moved from 4 to 5, yet the
    // handler's own event still reports 4, the level that was completed.
    EXPECT_EQ(trace, (std::vector<std::string>{"LevelCompleted(false)", "State 3 at level 5"}));
    EXPECT_EQ(reportedNumber, 4);
    ASSERT_EQ(gateway->ad->requests.size(), 1u);
    // The placement is spelt out instead of taken from kLevelCompletePlacement, so a change of
    // that constant fails here.
    EXPECT_EQ(gateway->ad->requests[0].placement, "LevelStartInterstitial.LevelComplete");
    EXPECT_TRUE(gateway->ad->requests[0].shouldCheckRating);
    EXPECT_TRUE(data->IsLevelChanged);
    EXPECT_EQ(menus->shown.back(), "GameFailMenu");

    // The handler is already complete, so this call must not raise the number to 6. The trace was
    // cleared after the start, so a count of zero means that no level has started since.
    handler->CompleteLevel(false);
    game->ResumeGame();
    EXPECT_EQ(levels->CurrentLevelNumber(), 5) << "a second completion is ignored";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "LevelStarted"), 0);
}

TEST_F(RunServicesTest, FailingEndsTheRunWithoutMovingTheLevelOrTheRoad) {
    // The provider throws on the request, and the failure must end as a logged warning: the run
    // still reaches the failed state and shows its menu. The warning also proves that the ad is
    // requested on a fail, not only on a win.
    gateway->ad->answer = testing::FakeAdProvider::Answer::Throws;
    standardSetup->data.hasAdOnLevelComplete = true;
    Build();
    game->StartGame();
    handler->CompleteLevel(true);
    EXPECT_TRUE(game->IsGameFailed());
    EXPECT_EQ(levels->CurrentLevelNumber(), 0);
    EXPECT_FALSE(data->IsLevelChanged);
    EXPECT_TRUE(tw.LogContains("level-complete interstitial failed: ad unit missing",
                               platform::LogLevel::Warning));
    EXPECT_EQ(menus->shown.back(), "GameFailMenu");
}

// --- stages ---

struct StageCase {
    const char* name;
    std::vector<std::pair<std::string, bool>> completions;  // stage id, isFail
    // Whether B has been started by the end; a failed A must leave it unstarted.
    bool bStarts;
    GameState end;
    bool adOnStage;
    // Takes part in the ad decision: with stage ads switched on, number 0 requests none and number
    // 2 requests one for each completed stage.
    int levelNumber;
    // Also the expected number of rating calls, as the two are compared with the same value.
    std::size_t adRequests;
    // What a subscriber of the level handler hears of its stages, in order.
    std::vector<std::string> heard;
};

class StageChainTest : public RunServicesTest, public ::testing::WithParamInterface<StageCase> {};

// Builds a level with stages A and B, replays the case's completions and compares the final state,
// the ad and rating calls and the events heard.
TEST_P(StageChainTest, StagesRunInTheLevelsOrderAndAFailEndsTheLevel) {
    const StageCase& c = GetParam();
    standardSetup->data.hasAdOnMiniGameComplete = c.adOnStage;
    auto setup = Setup(1);
    // The stages are added to the level itself before Build, so that they are known when the level
    // gets its handler.
    LevelBase& level = *setup->poolSet->levels[0];
    for (const char* id : {"A", "B"}) {
        auto stage = std::make_shared<DefaultMiniGame>();
        stage->miniGameID = id;
        level.miniGames.push_back(stage);
    }
    std::map<std::string, DefaultMiniGameHandler*> stages;
    // Supplies the level's object in place of the fixture's own. The captures are by reference, so
    // handler and stages are filled in for the checks that follow.
    Build(setup, [&](platform::GameObject* go) {
        handler = go->AddComponent<testing::TracingLevelHandler>();
        handler->trace = &trace;
        // Children in the other order: the level's order decides.
        for (const char* id : {"B", "A"}) {
            auto* child = platform::GameObject::Create(id, go->transform());
            stages[id] = child->AddComponent<DefaultMiniGameHandler>();
            // The id is what ties a stage handler to the level's entry, as the children stand in
            // the opposite order.
            stages[id]->miniGameID = id;
        }
    });
    levels->SetCurrentLevelNumber(c.levelNumber);
    std::vector<std::string> heard;
    // A null handler is written as "none", so it shows up as a mismatch in the heard list instead
    // of crashing the test.
    auto stageName = [](IMiniGameHandler<MiniGameBase>* h) {
        return h ? h->MiniGameID() : std::string("none");
    };
    platform::Connection started =
        handler->OnMiniGameStart().Connect([&](int index, IMiniGameHandler<MiniGameBase>* h) {
            heard.push_back("start " + std::to_string(index) + " " + stageName(h));
        });
    platform::Connection completed = handler->OnMiniGameComplete().Connect(
        [&](int index, IMiniGameHandler<MiniGameBase>* h, bool isFail) {
            heard.push_back("complete " + std::to_string(index) + " " + stageName(h) +
                            (isFail ? " fail" : " ok"));
        });
    EXPECT_TRUE(handler->HasMiniGame());
    EXPECT_FALSE(stages["B"]->IsActive()) << "later stages wait inactive";
    game->StartGame();
    EXPECT_TRUE(stages["A"]->IsStarted());
    EXPECT_FALSE(stages["B"]->IsStarted());
    // Nothing is stepped between the completions, yet the expected list has "start 1 B" before
    // "complete 1 B ok": completing A has to start B in time for B's own completion.
    for (const auto& [id, isFail] : c.completions)
        stages[id]->CompleteMiniGame(isFail);
    Step(2);
    EXPECT_EQ(stages["B"]->IsStarted(), c.bStarts);
    EXPECT_TRUE(handler->IsComplete());
    EXPECT_EQ(game->CurrentGameState(), c.end);
    EXPECT_EQ(gateway->ad->requests.size(), c.adRequests);
    EXPECT_EQ(gateway->rating->calls.size(), c.adRequests);
    EXPECT_EQ(heard, c.heard);
}

// The last two cases differ only in the level number and the expected requests: the same two
// completed stages give no ad at number 0 and two ads at number 2.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageChainTest,
    ::testing::Values(StageCase{"AThenBWins",
                                {{"A", false}, {"B", false}},
                                true,
                                GameState::Won,
                                false,
                                0,
                                0,
                                {"start 0 A", "complete 0 A ok", "start 1 B", "complete 1 B ok"}},
                      StageCase{"AFailingStopsTheChain",
                                {{"A", true}},
                                false,
                                GameState::Failed,
                                false,
                                0,
                                0,
                                {"start 0 A", "complete 0 A fail"}},
                      StageCase{"NoStageAdOnTheFirstLevel",
                                {{"A", false}, {"B", false}},
                                true,
                                GameState::Won,
                                true,
                                0,
                                0,
                                {"start 0 A", "complete 0 A ok", "start 1 B", "complete 1 B ok"}},
                      StageCase{"AStageAdAfterEachStageLater",
                                {{"A", false}, {"B", false}},
                                true,
                                GameState::Won,
                                true,
                                2,
                                2,
                                {"start 0 A", "complete 0 A ok", "start 1 B", "complete 1 B ok"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

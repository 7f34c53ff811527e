// The run controller: the points of a hit by the time since the previous one, the start
// point, the score's clamp at the target and the one finish, the second-chance offers,
// the attempt and total-score bookkeeping and the key cap.
#include "game/gameplay/run/endless_level_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/services/kesto.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "game/gameplay/run/i_second_chance_offer.h"
#include "game/testing/run_fixture.h"
#include "platform/core/game_object.h"

namespace game {
namespace {

using testing::RunFixture;
using testing::Standard;

// Builds a run on the shared fixture and records the score signals that follow, so a test can look
// at the points as well as at the final score.
class EndlessLevelHandlerTest : public RunFixture {
  protected:
    void BuildLevel(int levelTarget = 999, bool endless = false) {
        UseLevel({BatchData{{Standard(0)}}}, levelTarget);
        Build(endless);
        Play();
        // Watching begins only after Play, so signals from the set-up and the start are not among
        // the recorded ones.
        scores.clear();
        watches.push_back(bus->Subscribe<ScoreChangedSignal>(
            [this](const ScoreChangedSignal& s) { scores.push_back(s); }));
    }
    // Moves the stopwatch's clock on by exactly the milliseconds.
    void Wait(std::int64_t milliseconds) {
        // Sets the clock alone, without stepping the frames, so the interval is exact to the
        // millisecond.
        tw.clock().SetNanoseconds(tw.clock().NowNanoseconds() + milliseconds * 1'000'000);
    }
    std::vector<ScoreChangedSignal> scores;
    std::vector<platform::Connection> watches;
};

struct PointsCase {
    const char* name;
    std::int64_t milliseconds;
    int points;
};

// Runs each interval twice, without fever and with it.
class PointsTest : public EndlessLevelHandlerTest,
                   public ::testing::WithParamInterface<std::tuple<PointsCase, bool>> {};

TEST_P(PointsTest, AHitScoresByTheTimeSinceThePreviousOneAndDoublesInFever) {
    const auto& [c, fever] = GetParam();
    BuildLevel();
    handler->IncreaseScore(false);  // the previous hit: restarts the stopwatch
    if (fever)
        combo->ToggleFeverMode(true);
    // The hit that started the watch has scored already, so only the difference belongs to the
    // interval under test.
    int before = handler->CurrentScore();
    Wait(c.milliseconds);
    handler->IncreaseScore(false);
    EXPECT_EQ(handler->CurrentScore() - before, fever ? 2 * c.points : c.points);
    // The signal's change equals the full points because the score is still far from the target of
    // 999 and nothing is clamped.
    EXPECT_EQ(scores.back().ScoreDif, fever ? 2 * c.points : c.points);
}

// The pairs stand on both sides of each step of the formula: 681 ms gives 2.501 and so 3 points,
// 682 ms gives 2.496 and so 2. The ends cover the clamp at both sides.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PointsTest,
    ::testing::Combine(::testing::Values(PointsCase{"At0", 0, 5}, PointsCase{"At256", 256, 5},
                                         PointsCase{"At257", 257, 4}, PointsCase{"At468", 468, 4},
                                         PointsCase{"At469", 469, 3}, PointsCase{"At681", 681, 3},
                                         PointsCase{"At682", 682, 2}, PointsCase{"At893", 893, 2},
                                         PointsCase{"At894", 894, 1},
                                         PointsCase{"AfterFiveSeconds", 5000, 1}),
                       ::testing::Bool()),
    [](const auto& info) {
        // Each case appears twice, and gtest needs distinct names, so the fever variant gets a
        // suffix.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "InFever" : "");
    });

TEST_F(EndlessLevelHandlerTest, TheStartPointIsOneWithoutComboAndRestartsTheStopwatch) {
    BuildLevel();
    // Leaves at least three seconds on the watch, so the 0 read after the touch can only come from
    // the restart.
    Wait(3000);
    ASSERT_EQ(combo->ComboValue(), 0);
    handler->FirstTouch(true);
    ASSERT_EQ(combo->ComboValue(), 0);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].CurrentScore, 1);
    EXPECT_TRUE(scores[0].IsStart);
    EXPECT_TRUE(handler->Watch().IsRunning());
    EXPECT_EQ(handler->Watch().ElapsedMilliseconds(), 0) << "restarted by the start point";
    tw.StepSeconds(0.5);
    EXPECT_EQ(combo->ComboValue(), 0) << "the meter ignores the start point";
    handler->FirstTouch(false);
    EXPECT_EQ(handler->CurrentScore(), 1) << "no point when nothing was touched";
}

TEST_F(EndlessLevelHandlerTest, AStopwatchThatNeverRanScoresFiveAndTheFirstHitAfterTheStartCounts) {
    UseLevel({BatchData{{Standard(0)}}});
    Build();
    handler->StartLevel();
    EXPECT_FALSE(handler->Watch().IsRunning()) << "started when the start speed is reached";
    // The watch still reads 0, which the clamp turns into the top value of 5.
    handler->IncreaseScore(false);
    EXPECT_EQ(handler->CurrentScore(), 5);
    // Longer than the half second the change to the start speed takes.
    tw.StepSeconds(1.0);
    EXPECT_TRUE(handler->Watch().IsRunning());
}

TEST_F(EndlessLevelHandlerTest, TheScoreStopsAtTheTargetAndTheFinishComesOnce) {
    // The clock stands still between the hits, so from the second one on each is worth 5. The
    // target is passed by the third at the latest, and the last hit finds the finish already
    // triggered.
    BuildLevel(8);
    for (int i = 0; i < 4; ++i)
        handler->IncreaseScore(false);
    EXPECT_EQ(handler->CurrentScore(), 8);
    EXPECT_FLOAT_EQ(scores.back().CompletionPercentage, 1.0f);
    EXPECT_TRUE(handler->HasFiredTargetHit());
    EXPECT_TRUE(targets->IsFinishTriggered());
    EXPECT_FLOAT_EQ(player->Visual()->localScale().x, 0.8f);
    // Clearing the batch brings the finish, alone.
    std::vector<TargetBase*> active = targets->ActiveTargets();
    // Walks a copy of the list, since clicking targets changes which ones are active.
    for (TargetBase* t : active)
        t->OnClickDown();
    ASSERT_EQ(targets->ActiveTargets().size(), 1u);
    EXPECT_TRUE(targets->ActiveTargets()[0]->Area() != nullptr);
}

TEST_F(EndlessLevelHandlerTest, EndlessRunsClampAtTheirOwnTargetAndKeepBests) {
    BuildLevel(999, true);
    EXPECT_EQ(handler->LevelTarget(), EndlessLevelHandler::kEndlessTarget);
    // Far above the target, which shows that the best is stored after the clamp: 999999 and not
    // 2000000.
    handler->SetCurrentScore(2'000'000);
    EXPECT_EQ(handler->CurrentScore(), EndlessLevelHandler::kEndlessTarget);
    EXPECT_EQ(data->BestScore(), EndlessLevelHandler::kEndlessTarget);
    EXPECT_TRUE(handler->IsNewHighScore());
    EXPECT_FALSE(handler->HasFiredTargetHit()) << "endless runs have no finish";
}

// --- second chance ---

class FakeOffer final : public platform::Component, public ISecondChanceOffer {
  public:
    // Keeps the callback without calling it, so the test decides when the offer is accepted. The
    // kind is recorded even when the popup is refused.
    bool Show(HeaderMessageType kind, std::function<void()> onAccepted) override {
        shown.push_back(kind);
        accept = std::move(onAccepted);
        return canShow;
    }
    // Registered as the scene's offer, as the menus' service is.
    static FakeOffer* Add() {
        auto* offer = platform::GameObject::Create("Offer")->AddComponent<FakeOffer>();
        // Makes the offer visible to the lookup in MakeOffer; without it each fail would go to the
        // delayed end.
        Kesto::AddService(offer);
        return offer;
    }
    bool canShow = true;
    std::vector<HeaderMessageType> shown;
    std::function<void()> accept;
};

// The stored bests and the score decide which flags are set, and the threshold whether an offer is
// considered at all.
struct OfferCase {
    const char* name;
    int storedBest, storedDailyBest, threshold, score;
    std::vector<HeaderMessageType> offers;  // over two fails of one run
};

class SecondChanceTest : public EndlessLevelHandlerTest,
                         public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SecondChanceTest, EachKindIsOfferedOnceAndNeverFallsBack) {
    const OfferCase& c = GetParam();
    // Set before the level is built, because Init copies the threshold into the handler.
    Configs().secondChanceThreshold = c.threshold;
    BuildLevel(999, true);
    // Stored after the start of play, so the bests compared with the score are exactly those of
    // the case.
    data->SetBestScore(c.storedBest);
    data->SetDailyBestScore(c.storedDailyBest);
    FakeOffer& offer = *FakeOffer::Add();
    handler->SetCurrentScore(c.score);
    for (int fail = 0; fail < 2; ++fail) {
        handler->PlayerFail();
        // Empty when the fail brought no offer. Cleared after use, so the second round cannot
        // accept the first round's offer again.
        if (offer.accept) {
            offer.accept();
            offer.accept = nullptr;
        }
        Step();
    }
    EXPECT_EQ(offer.shown, c.offers);
    // Covers the one-second pause before a fail without an offer completes the run.
    tw.StepSeconds(1.2);
    EXPECT_TRUE(handler->IsComplete()) << "a fail without an offer completes the run";
}

// A score of 40 against bests of 10 and 10 beats both, yet only the all-time offer appears and the
// second fail brings none. Against 100 and 10 only the daily best is new, against 100 and 100
// neither is, and a threshold of 50 rules out any offer.
INSTANTIATE_TEST_SUITE_P(
    Offers, SecondChanceTest,
    ::testing::Values(
        OfferCase{"NewAllTimeBestOnceThenNoOther", 10, 10, 5, 40, {HeaderMessageType::AllTimeBest}},
        OfferCase{"NewDailyBestOnce", 100, 10, 5, 40, {HeaderMessageType::DailyBest}},
        OfferCase{"NoBestIsThePlainOfferOnce", 100, 100, 5, 40, {HeaderMessageType::None}},
        OfferCase{"BelowTheThresholdNoOffer", 10, 10, 50, 40, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndlessLevelHandlerTest, AnAcceptedOfferBringsTheArmBackAtItsSpeed) {
    BuildLevel(999, true);
    FakeOffer& offer = *FakeOffer::Add();
    handler->SetCurrentScore(30);
    // An arbitrary speed that differs from the idle one, so that its return after the offer can be
    // recognised.
    player->ChangeSpeed(140, 0, false);
    Step();
    // Goes through the player, so the test covers the whole way from the arm's fail to the
    // handler's offer.
    player->Fail();
    EXPECT_FALSE(player->IsAlive());
    ASSERT_TRUE(offer.accept);
    offer.accept();
    tw.StepSeconds(0.6);
    EXPECT_TRUE(player->IsAlive());
    EXPECT_NEAR(player->Speed(), 140, 0.5);
    EXPECT_FALSE(handler->IsComplete());
}

TEST_F(EndlessLevelHandlerTest, AnOfferThatCannotBeShownStillEndsTheRun) {
    BuildLevel(999, true);
    FakeOffer& offer = *FakeOffer::Add();
    offer.canShow = false;
    handler->SetCurrentScore(30);
    handler->PlayerFail();
    // The offer was asked for and refused, which is a different path from having no offer service
    // at all.
    EXPECT_EQ(offer.shown.size(), 1u);
    tw.StepSeconds(1.2);
    EXPECT_TRUE(handler->IsComplete()) << "no popup is left to end it";
}

// --- bookkeeping at completion ---

struct CompletionCase {
    const char* name;
    bool endless, isFail;
    // A win resets the level mode's count to 0 and a fail makes it 3; endless runs keep the 2.
    int attemptsAfter;  // from 2
};

class CompletionTest : public EndlessLevelHandlerTest,
                       public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, AttemptsAndTotalScoreFollowTheRun) {
    const CompletionCase& c = GetParam();
    BuildLevel(999, c.endless);
    data->SetAttemptCount(2);
    data->SetTotalScore(100);
    handler->SetCurrentScore(7);
    handler->CompleteLevel(c.isFail);
    // The repeated call is deliberate: a second completion must add neither the score nor an
    // attempt again.
    handler->CompleteLevel(c.isFail);
    EXPECT_EQ(data->AttemptCount(), c.attemptsAfter);
    EXPECT_EQ(data->TotalScore(), 107) << "a run's score reaches the total exactly once";
    EXPECT_EQ(data->GetEndlessDataTotalScoreCount(), 107);
    // Lets a frame pass before the arm's speed is read.
    Step();
    if (c.isFail) {
        EXPECT_EQ(player->Speed(), 0);
        EXPECT_FALSE(player->IsTouchInputBound());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, CompletionTest,
                         ::testing::Values(CompletionCase{"LevelWonResets", false, false, 0},
                                           CompletionCase{"LevelFailedAddsOne", false, true, 3},
                                           CompletionCase{"EndlessWonLeavesIt", true, false, 2},
                                           CompletionCase{"EndlessFailedLeavesIt", true, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A score of 20 is above the success score of 5 but below the offer threshold of 1000, so the run
// takes the success branch for the difficulty and still ends without an offer.
TEST_F(EndlessLevelHandlerTest, AFailedRunAboveTheSuccessScoreStillCompletesAfterASecond) {
    Configs().endlessSuccessScore = 5;
    Configs().secondChanceThreshold = 1000;
    BuildLevel();
    handler->SetCurrentScore(20);
    handler->PlayerFail();
    // The two steps, 0.9 s and then 1.1 s in total, enclose the one-second pause.
    tw.StepSeconds(0.9);
    EXPECT_FALSE(handler->IsComplete());
    tw.StepSeconds(0.2);
    EXPECT_TRUE(handler->IsComplete());
}

TEST_F(EndlessLevelHandlerTest, KeysStopAtThree) {
    BuildLevel();
    IRunWallet& wallet = RunWallet::Current();
    // From 2 the key fits exactly; from 3 the balance reaches 4 for a moment and is cut back.
    for (double held : {2.0, 3.0}) {
        wallet.SetBalance(IRunWallet::kKeys, held);
        handler->PlayerCollectKey();
        EXPECT_EQ(wallet.Balance(IRunWallet::kKeys), 3) << "with " << held << " held";
    }
    // Both pick-ups count, including the one that left the balance unchanged.
    EXPECT_EQ(data->GetSagaDataCollectKeyCount(), 2);
}

}  // namespace
}  // namespace game

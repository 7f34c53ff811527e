// The combo meter: fills per scoring hit, fever only in endless mode, easy rush, the
// drain, and a miss in fever that empties it for good even right after a hit.
#include "game/gameplay/combo/game_mode_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "game/testing/run_fixture.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using testing::RunFixture;
using testing::Standard;

// Drives the handler through the bus as a run would and counts the fever signals, so a test can
// tell one change of mode from repeated ones.
class GameModeHandlerTest : public RunFixture {
  protected:
    void BuildRun(bool endless) {
        UseLevel({BatchData{{Standard(0)}}});
        Build(endless);
        watches.push_back(bus->Subscribe<FeverModeStarted>([this] { ++started; }));
        watches.push_back(bus->Subscribe<FeverModeEnded>([this] { ++ended; }));
    }
    void Hit() {
        ++score;
        // One point gained and not the start point, so the handler accepts it as a scoring hit.
        bus->Fire(ScoreChangedSignal{false, score, 1, 0, false});
    }
    int score = 0;
    int started = 0, ended = 0;
    std::vector<platform::Connection> watches;
};

class FeverByModeTest : public GameModeHandlerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FeverByModeTest, TheFourthHitOfTwentyFiveStartsFeverOnlyInEndlessMode) {
    const bool endless = GetParam();
    BuildRun(endless);
    for (int i = 0; i < 3; ++i) {
        Hit();
        // Each step outlasts the 0.1 s fill, so the hits add up one after another: 3 * 25 = 75.
        // The exact comparison leaves no room for a normal drain in the remaining 0.05 s.
        tw.StepSeconds(0.15);
    }
    EXPECT_FLOAT_EQ(combo->ComboValue(), 75);
    EXPECT_EQ(started, 0);
    Hit();
    tw.StepSeconds(0.15);
    // In endless mode fever began at 0.1 s and the 0.25 s hold still runs, so the meter has not
    // started to drain.
    EXPECT_FLOAT_EQ(combo->ComboValue(), 100);
    EXPECT_EQ(combo->GameMode() == GameMode::Fever, endless);
    EXPECT_EQ(started, endless ? 1 : 0);
    Hit();
    tw.StepSeconds(0.15);
    EXPECT_LE(combo->ComboValue(), 100) << "held at the top";
    EXPECT_EQ(started, endless ? 1 : 0) << "once per change";
}

INSTANTIATE_TEST_SUITE_P(Modes, FeverByModeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Endless" : "Level"; });

TEST_F(GameModeHandlerTest, EasyRushFillsAtOnceInNormalPlayAndAtTheFeverRateInFever) {
    // Must be set before the run is built, because the handler reads the preference once, in
    // Initialize.
    platform::Preferences::SetInt("Kesto.DataService.IsEasyRush", 1);
    BuildRun(true);
    Hit();
    tw.StepSeconds(0.15);
    EXPECT_EQ(combo->GameMode(), GameMode::Fever);
    EXPECT_FLOAT_EQ(combo->ComboValue(), 100);
    combo->QuitFeverMode();
    tw.StepSeconds(0.3);
    Hit();
    tw.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(combo->ComboValue(), 100) << "normal play: easy rush fills it whole";
    // The new rates take effect through the quit below and the next start of fever, as each switch
    // reads the settings again. The normal fill of 25 stays hidden behind easy rush.
    Configs().comboSettings =
        R"({"increaseValue_Normal_PerClick":25,"increaseValue_Fever_PerClick":10,)"
        R"("reduceValue_Normal_PerSecond":0,"reduceValue_Fever_PerSecond":50})";
    combo->QuitFeverMode();
    Step();
    Hit();
    tw.StepSeconds(0.15);
    ASSERT_EQ(combo->GameMode(), GameMode::Fever);
    tw.StepSeconds(1.0);  // the fever drain, 50 a second, from 0.25 s after fever began
    float drained = combo->ComboValue();
    // Fever starts 0.1 s after the hit and the hold ends at 0.35 s. By 1.15 s the drain has run
    // for 0.8 s: 100 - 40 = 60.
    EXPECT_NEAR(drained, 100 - 50 * 0.8f, 4);
    Hit();  // no drain during the fill
    tw.StepSeconds(0.12);
    // The fill takes 0.1 s of the 0.12 s, leaving 0.02 s of drain: 60 + 10 - 1 = 69. An easy rush
    // fill would have ended near 100.
    EXPECT_NEAR(combo->ComboValue(), drained + 10 - 50 * 0.02f, 3) << "the fever fill, not 100";
}

TEST_F(GameModeHandlerTest, TheStartPointAndAScoreResetLeaveTheMeter) {
    BuildRun(true);
    // The first signal is the start point although it carries a score; the second gains nothing.
    // Neither may start a fill.
    bus->Fire(ScoreChangedSignal{false, 1, 1, 0, true});
    bus->Fire(ScoreChangedSignal{false, 0, 0, 0, false});
    tw.StepSeconds(0.2);
    EXPECT_EQ(combo->ComboValue(), 0);
    EXPECT_FALSE(combo->CanReduce()) << "draining starts with the first hit's fill";
}

TEST_F(GameModeHandlerTest, TheMeterDrainsFromTheEndOfAFillAndFeverEndsWhenItIsEmpty) {
    Configs().comboSettings =
        R"({"increaseValue_Normal_PerClick":100,"increaseValue_Fever_PerClick":0,)"
        R"("reduceValue_Normal_PerSecond":10,"reduceValue_Fever_PerSecond":100})";
    BuildRun(true);
    Hit();
    // The terms are the fill, the hold and half a second of drain at 100 a second, so about 50 is
    // left and fever still runs.
    tw.StepSeconds(0.1 + 0.25 + 0.5);
    ASSERT_EQ(started, 1);
    EXPECT_EQ(ended, 0);
    // Half a second more would empty the meter; the extra 0.1 s allows for frame steps.
    tw.StepSeconds(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(combo->ComboValue(), 0);
    EXPECT_EQ(combo->GameMode(), GameMode::Normal);
}

// One moment for the miss, measured from the last hit. The non-negative times are shorter than the
// 0.1 s fill, so the miss lands while the meter is still rising.
struct MissCase {
    const char* name;
    double hitBeforeMiss;  // seconds; negative: no hit
};

class MissInFeverTest : public GameModeHandlerTest,
                        public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissInFeverTest, AMissInFeverEmptiesTheMeterForGood) {
    const MissCase& c = GetParam();
    BuildRun(true);
    for (int i = 0; i < 4; ++i) {
        Hit();
        tw.StepSeconds(0.15);
    }
    // Lets the hold after the fourth hit run out, so without another hit the miss comes while the
    // meter drains.
    tw.StepSeconds(0.3);
    ASSERT_EQ(combo->GameMode(), GameMode::Fever);
    if (c.hitBeforeMiss >= 0) {
        Hit();
        tw.StepSeconds(c.hitBeforeMiss);
    }
    combo->QuitFeverMode();
    EXPECT_EQ(combo->ComboValue(), 0);
    EXPECT_EQ(ended, 1);
    // Longer than a fill and its hold together, 0.35 s, so a callback left over from before the
    // miss would have shown itself by now.
    tw.StepSeconds(0.5);
    EXPECT_EQ(combo->GameMode(), GameMode::Normal) << "a fill under way does not bring fever back";
    EXPECT_EQ(combo->ComboValue(), 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(Races, MissInFeverTest,
                         ::testing::Values(MissCase{"NoHitBefore", -1},
                                           MissCase{"HitJustBefore", 0.02},
                                           MissCase{"HitATwentiethBefore", 0.05}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

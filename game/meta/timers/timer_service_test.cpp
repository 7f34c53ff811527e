/*
 * Checks the timer service in a test world whose clocks the tests move themselves. Wait advances
 * time without frames, so arithmetic on seconds is exact but the loop does not run; StepSeconds
 * runs frames and is used where ticks, pausing or autosave matter. The fixture creates one service
 * per test and counts its update signals, and log lines show when it saved.
 */
#include "game/meta/timers/timer_service.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/save/save_service.h"
#include "platform/core/date_time.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

// SetUtc takes milliseconds, hence the factor of 1000 wherever this is passed to it.
constexpr std::int64_t kStartUtcSeconds = 1'000'000;
// Matches only while the dictionary holds exactly one timer, because the count is part of the
// text.
constexpr const char* kSaved = "[Timer Service] (1) object(s) saved!";

class TimerServiceTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        tw.SetUtc(kStartUtcSeconds * 1000);
        MakeService();
    }
    // Separate from SetUp because the restart test needs a second service after the world is
    // restarted. The signal fires per timer, so ticks equals the number of loop passes only with a
    // single timer.
    void MakeService() {
        timers = platform::GameObject::Create("Timers")->AddComponent<TimerService>();
        timers->OnTimerObjectUpdate()
            .Connect([this](const TimerObject&) { ++ticks; })
            .BindTo(*timers);
    }
    // Moves both clocks without running frames, so the seconds are exact.
    void Wait(double seconds) { tw.clock().AdvanceSeconds(seconds); }

    TimerService* timers = nullptr;
    int ticks = 0;
};

// elapsed is the number of seconds waited after the timer was added; remaining is what must be
// left then.
struct CountdownCase {
    const char* name;
    double elapsed;
    std::int32_t remaining;
    bool timedOut;
};

class TimerCountdownTest : public TimerServiceTest,
                           public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(TimerCountdownTest, CountsWallClockSecondsAndEndsAtZero) {
    const CountdownCase& c = GetParam();
    auto timer = timers->AddTimerObject("DailyReward", 86400, false);
    EXPECT_EQ(timer->StartTime(), kStartUtcSeconds);
    EXPECT_EQ(timer->ID(), "Meta.0.DailyReward");
    Wait(c.elapsed);
    // Must come before the remaining time is read: Wait runs no frame, so no tick recomputes the
    // timer, and this call is what hands it the current time.
    EXPECT_EQ(timers->IsTimeOut("DailyReward"), c.timedOut);
    EXPECT_EQ(timer->RemainingTime(), c.remaining);
}

// Covers both sides of the boundary: 86400 - 86399 leaves 1 s and is still running, while 86400
// leaves 0 and is timed out. After 200000 s the result stays at 0 instead of going to -113600.
INSTANTIATE_TEST_SUITE_P(Timers, TimerCountdownTest,
                         ::testing::Values(CountdownCase{"AtStart", 0, 86400, false},
                                           CountdownCase{"ASecondBefore", 86399, 1, false},
                                           CountdownCase{"ExactlyAtTheTimeout", 86400, 0, true},
                                           CountdownCase{"LongAfter", 200000, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TimerServiceTest, TheClockStartsAtTheDeviceTimeHoweverLateTheServiceStarts) {
    tw.StepSeconds(120);  // the application ran two minutes before this service came up
    const std::int64_t deviceNow = platform::DateTime::UtcNow().UnixSeconds();
    auto late = platform::GameObject::Create("LateTimers")->AddComponent<TimerService>();
    // The 120 s already run must not be added on top of the device time, which includes them.
    EXPECT_EQ(late->GetCurrentEpochTime(), deviceNow);
    Wait(5);
    EXPECT_EQ(late->GetCurrentEpochTime(), deviceNow + 5);
}

// The save holds 3600 - 600 = 3000 s. At the restart 1600 s have passed since the start, leaving
// 2000, and the offline figure is 2000 - 3000 = -1000.
TEST_F(TimerServiceTest, ARestartRecomputesFromTheTimeSpentClosedAndKeepsTheSavedValue) {
    timers->AddTimerObject("FortuneWheel", 3600, true);
    Wait(600);
    // Also refreshes the remaining time to 3000, which the save below then stores.
    EXPECT_FALSE(timers->IsTimeOut("FortuneWheel"));
    timers->SaveData();
    tw.Restart();
    tw.SetUtc((kStartUtcSeconds + 1600) * 1000);  // closed for 1000 s
    MakeService();
    auto timer = timers->GetTimerObject("FortuneWheel");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->StartTime(), kStartUtcSeconds);
    EXPECT_EQ(timer->RemainingTime(), 2000);
    EXPECT_EQ(timer->SavedRemainingTime(), 3000);
    EXPECT_EQ(timer->GetOfflineTimeInSeconds(), -1000);
    ASSERT_EQ(timers->GetAllOfflineProgress().size(), 1u);
    EXPECT_TRUE(tw.LogContains("[Timer Service] Loaded: 1"));
}

TEST_F(TimerServiceTest, AddingByNameTwiceReplacesTheFirst) {
    timers->AddTimerObject("FortuneWheel", 10, false);
    Wait(3);
    auto second = timers->AddTimerObject("FortuneWheel", 50, false);
    ASSERT_EQ(timers->Timers().size(), 1u);
    EXPECT_EQ(timers->GetTimerObject("FortuneWheel"), second);
    EXPECT_EQ(second->Duration(), 50);
    EXPECT_EQ(second->StartTime(), kStartUtcSeconds + 3);

    // The record form skips the prefix, so the entry is looked up by its plain id in the
    // dictionary.
    auto record = std::make_shared<TimerObject>("Custom", kStartUtcSeconds, 5);
    timers->AddTimerObject(record, false);
    EXPECT_EQ(timers->Timers().at("Custom"), record) << "a record keeps its own id";
}

// removes tells whether the timer, stored as "Meta.0.DailyReward", should be gone after the call.
struct RemoveCase {
    const char* name;
    const char* id;
    bool addPrefix;
    bool removes;
};

class TimerRemoveTest : public TimerServiceTest,
                        public ::testing::WithParamInterface<RemoveCase> {};

// The bare name without the prefix matches no key, so the timer stays, yet the save still happens.
TEST_P(TimerRemoveTest, RemovesByEitherFormAndSavesWhenAsked) {
    const RemoveCase& c = GetParam();
    timers->AddTimerObject("DailyReward", 100, false);
    // Cleared so that the save message checked below can only come from the removal.
    tw.ClearLog();
    timers->RemoveTimerObject(c.id, c.addPrefix, true);
    EXPECT_EQ(timers->GetTimerObject("DailyReward") == nullptr, c.removes);
    EXPECT_TRUE(tw.LogContains("object(s) saved!")) << "saved even when nothing went";
    EXPECT_TRUE(SaveService::Has(TimerService::TimerServiceSaveKey));
}

INSTANTIATE_TEST_SUITE_P(
    Timers, TimerRemoveTest,
    ::testing::Values(RemoveCase{"PrefixedKeyAsItIs", "Meta.0.DailyReward", false, true},
                      RemoveCase{"BareNameWithThePrefix", "DailyReward", true, true},
                      RemoveCase{"BareNameAsItIs", "DailyReward", false, false},
                      RemoveCase{"Unknown", "Nothing", true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TimerServiceTest, AMissingTimerCountsAsTimedOutWithAWarning) {
    EXPECT_EQ(timers->GetTimerObject("DailyReward"), nullptr);
    EXPECT_TRUE(timers->IsTimeOut("DailyReward"));
    EXPECT_TRUE(
        tw.LogContains("[Timer Service] Timer object is not found!", platform::LogLevel::Warning));
}

TEST_F(TimerServiceTest, TheLoopIdlesWithoutTimersAndResumesWithinAnInterval) {
    tw.StepSeconds(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(tw.LogContains("[Timer Service] Calculation started!"));
    // Adding a timer ends the loop's wait, and a fresh one-second delay follows, so 1.1 s is
    // enough for a tick.
    timers->AddTimerObject("DailyReward", 100, false);
    tw.StepSeconds(1.1);
    EXPECT_GE(ticks, 1);
    const int before = ticks;
    tw.StepSeconds(3);
    // One timer at one tick per second gives three signals in three seconds.
    EXPECT_EQ(ticks, before + 3);
}

TEST_F(TimerServiceTest, PauseStopsTicksAndAutosaveButNotTheClock) {
    auto timer = timers->AddTimerObject("DailyReward", 100, false);
    timers->PauseService();
    tw.ClearLog();
    tw.StepSeconds(1.1);  // the tick already waiting runs once
    const int before = ticks;
    tw.StepSeconds(40);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(tw.LogCount(kSaved), 0);
    EXPECT_FALSE(timers->IsTimeOut(*timer));
    // 1.1 s and 40 s have passed, so at least 41 of the 100 s are gone although no tick ran.
    EXPECT_LE(timer->RemainingTime(), 59);

    timers->ContinueService();
    tw.StepSeconds(1.1);
    EXPECT_GT(ticks, before);
    // More than 30 s have passed since the last autosave, so the first tick saves; that resets the
    // interval, which keeps the count at one.
    EXPECT_EQ(tw.LogCount(kSaved), 1) << "the autosave due during the pause comes at once";
}

TEST_F(TimerServiceTest, ClearingTimedOutTimersKeepsTheRunningOnes) {
    timers->AddTimerObject("Short", 10, false);
    timers->AddTimerObject("Long", 100, false);
    // Brings Short exactly to its end, which counts as timed out, and leaves Long 90 s.
    Wait(10);
    auto left = timers->ClearTimeoutObjects(false);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->ID(), "Meta.0.Long");
    EXPECT_EQ(timers->GetTimerObject("Short"), nullptr);
    EXPECT_TRUE(tw.LogContains("[Timer Service] Timeout objects are deleted!"));
    timers->Clear();
    EXPECT_TRUE(timers->Timers().empty());
    EXPECT_TRUE(tw.LogContains("[Timer Service] Data is cleared!"));
}

TEST_F(TimerServiceTest, DestructionSavesAndEndsTheLoop) {
    // Added without saving, so the stored entry found below must come from the destruction.
    timers->AddTimerObject("DailyReward", 100, false);
    platform::Destroy(timers->gameObject());
    tw.Step(2);
    auto stored =
        SaveService::Get<std::shared_ptr<TimerObjectDictionary>>(TimerService::TimerServiceSaveKey);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count("Meta.0.DailyReward"), 1u);
    tw.StepSeconds(3);
    // Without cancellation the loop would have ticked for this timer within the three seconds.
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace game

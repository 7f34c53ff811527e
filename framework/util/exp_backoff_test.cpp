/*
 * Drives ExpBackoff through simulated quarter-second frames and checks when its action runs, how
 * its tasks end and what it logs. One fixture records the scaled time of runs made through
 * InitPlain; a derived one scripts awaitable actions that fail or succeed by run number. The tests
 * start an attempt, step the test world, then read the counters, the task status or the log. Stop,
 * Reset, a token cancel or a time-scale change can thus be placed at an exact point of a wait.
 */
#include "framework/util/exp_backoff.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "framework/logging/kesto_log.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/tasks.h"
#include "platform/core/time.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

using platform::Task;
using platform::TaskStatus;

// Frames of a quarter second, so every delay of the tables ends exactly on a frame.
class ExpBackoffTest : public platform::testing::WorldTest {
  protected:
    // Log state is reset on both sides of a test so that nothing set in one leaks into the next. A
    // frame of 0.25 is exact in binary, which lets run times be compared for plain equality.
    void SetUp() override {
        KestoLog::Reset();
        tw.SetFixedDelta(0.25f);
    }
    void TearDown() override { KestoLog::Reset(); }

    // A plain action that fails until it has run succeedAfter times (never with -1),
    // noting the scaled time of every run.
    void InitPlain(std::optional<std::vector<float>> delays, int succeedAfter = -1) {
        backoff.Init(
            [this, succeedAfter] {
                runTimes.push_back(platform::Time::timeAsDouble());
                // The run is already recorded, so it counts itself: with succeedAfter 2 the first
                // run sees size 1 and throws, the second sees 2 and returns.
                if (succeedAfter < 0 || static_cast<int>(runTimes.size()) < succeedAfter)
                    throw std::runtime_error("not yet");
            },
            std::move(delays), "Load");
    }
    // Turns run times into waits, the first measured from startTime: runs at 1, 3 and 8 after a
    // start at 0 give 1, 2, 5.
    std::vector<double> Gaps() const {
        std::vector<double> gaps;
        double previous = startTime;
        for (double t : runTimes) {
            gaps.push_back(t - previous);
            previous = t;
        }
        return gaps;
    }

    ExpBackoff backoff;
    std::vector<double> runTimes;
    double startTime = 0;
};

struct SequenceCase {
    const char* name;
    std::optional<std::vector<float>> table;
    std::vector<double> gaps;
    // The attempt count stops at the last index of the table, so it is not the number of runs:
    // nine runs over the seven default delays end at 6.
    int finalAttempt;
};

class DelaySequenceTest : public ExpBackoffTest,
                          public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(DelaySequenceTest, WaitsFollowTheTableAndTheLastRepeats) {
    const SequenceCase& c = GetParam();
    InitPlain(c.table);
    startTime = platform::Time::timeAsDouble();
    Task<void> run = backoff.RestartRecursive();
    double total = 0;
    for (double g : c.gaps)
        total += g;
    // The extra 0.1 s is shorter than the next delay in any of the tables, so no further run slips
    // in.
    tw.StepSeconds(total + 0.1);
    EXPECT_EQ(Gaps(), c.gaps);
    EXPECT_EQ(backoff.AttemptCount(), c.finalAttempt);
    EXPECT_EQ(run.Status(), TaskStatus::Pending);  // failures keep it going
    backoff.Stop();
    Step();
    EXPECT_TRUE(run.IsCanceled());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DelaySequenceTest,
    ::testing::Values(SequenceCase{"Default", std::nullopt, {1, 2, 5, 10, 25, 45, 60, 60, 60}, 6},
                      SequenceCase{"FiveTen", std::vector<float>{5, 10}, {5, 10, 10, 10}, 1},
                      SequenceCase{"EmptyMeansDefault", std::vector<float>{}, {1, 2, 5}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExpBackoffTest, RestartWaitsOnceRunsOnceAndAdvancesWhateverTheOutcome) {
    for (int succeedAfter : {-1, 1}) {
        ExpBackoff fresh;
        int runs = 0;
        fresh.Init([&] {
            ++runs;
            if (succeedAfter < 0)
                throw std::runtime_error("fails");
        });
        Task<void> run = fresh.Restart();
        // Stops one frame short of the first default delay of 1 s; the next quarter second reaches
        // it.
        tw.StepSeconds(0.75);
        EXPECT_EQ(runs, 0);
        tw.StepSeconds(0.25);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(run.IsCompletedSuccessfully());  // never fails
        EXPECT_EQ(fresh.AttemptCount(), 1);
        tw.StepSeconds(10);
        EXPECT_EQ(runs, 1);
    }
    EXPECT_EQ(tw.LogCount("CallBack Failed."), 1);
}

TEST_F(ExpBackoffTest, LogLinesCarryTheNameAndTheAttempt) {
    InitPlain(std::vector<float>{0.5f, 2.5f}, 2);
    Task<void> run = backoff.RestartRecursive();
    tw.StepSeconds(3.5);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The count advances after the wait and before the action runs, hence 1 on the first Invoked
    // line. The second Invoked line still shows 1 because a table of two entries caps the count
    // there.
    const char* lines[] = {
        "[Kesto/ExponentialBackoff]: CallBack Started. :: Name= Load Attempt= 0",
        "[Kesto/ExponentialBackoff]: CallBack Invoked After 0.5 Seconds. :: Name= Load Attempt= 1",
        "[Kesto/ExponentialBackoff]: CallBack Failed. :: Name= Load Attempt= 1",
        "[Kesto/ExponentialBackoff]: CallBack Started. :: Name= Load Attempt= 1",
        "[Kesto/ExponentialBackoff]: CallBack Invoked After 2.5 Seconds. :: Name= Load Attempt= 1",
    };
    for (const char* line : lines)
        EXPECT_EQ(tw.LogCount(line), 1) << line;
}

// An awaitable action whose outcomes are scripted per run.
class AsyncBackoffTest : public ExpBackoffTest {
  protected:
    void InitAsync(std::vector<bool> outcomes, platform::CancellationToken token = {}) {
        script = std::move(outcomes);
        backoff.Init([this] { return Attempt(this); }, std::vector<float>{1, 2}, token, "Session");
    }
    // The coroutine frame holds a copy of this pointer and nothing of the calling lambda, so the
    // fixture has to outlive a running attempt.
    static Task<void> Attempt(AsyncBackoffTest* self) {
        // Counted before the delay, so a run cancelled halfway still shows in runs.
        std::size_t run = self->runs++;
        co_await platform::Tasks::Delay(0.5);
        if (run >= self->script.size() || !self->script[run])
            throw std::runtime_error("refused");
    }
    std::vector<bool> script;
    std::size_t runs = 0;
};

TEST_F(AsyncBackoffTest, FailFailSucceedRunsThreeTimesAndSucceeds) {
    InitAsync({false, false, true});
    Task<void> run = backoff.RestartRecursive();
    // Waits of 1, 2 and 2 s, each followed by the 0.5 s the action takes: 6.5 s in all.
    tw.StepSeconds(1 + 0.5 + 2 + 0.5 + 2 + 0.5);
    EXPECT_EQ(runs, 3u);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(tw.LogCount("CallBack Failed."), 2);
    tw.StepSeconds(10);
    EXPECT_EQ(runs, 3u);
}

TEST_F(AsyncBackoffTest, CancellingTheOutsideTokenEndsTheLoop) {
    struct Case {
        const char* when;
        double after;
    };
    // The wait ends at 1 s and the action would end at 1.5 s. Cancelling at 0.5 therefore finds no
    // run started, and at 1.25 finds one under way.
    for (const Case& c : {Case{"while waiting", 0.5}, Case{"while the action runs", 1.25}}) {
        platform::CancellationTokenSource outside;
        ExpBackoff fresh;
        std::size_t before = runs;
        script = {true};
        fresh.Init([this] { return Attempt(this); }, std::vector<float>{1}, outside.Token(), "S");
        Task<void> run = fresh.RestartRecursive();
        tw.StepSeconds(c.after);
        outside.Cancel();
        Step();
        EXPECT_TRUE(run.IsCanceled()) << c.when;
        EXPECT_EQ(runs - before, c.after > 1 ? 1u : 0u) << c.when;
    }
    EXPECT_EQ(tw.LogCount("Operation canceled."), 2);
}

TEST_F(ExpBackoffTest, StopEndsAWaitAndTheInstanceForGood) {
    InitPlain(std::nullopt, 1);
    Task<void> run = backoff.RestartRecursive();
    tw.StepSeconds(0.5);
    backoff.Stop();
    Step();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(backoff.AttemptCount(), 0);
    EXPECT_TRUE(tw.LogContains("CallBack Stopped."));

    // After Stop a new loop ends cancelled at its wait, while Restart absorbs the cancellation and
    // completes successfully.
    Task<void> again = backoff.RestartRecursive();
    Step();
    EXPECT_TRUE(again.IsCanceled());
    Task<void> once = backoff.Restart();
    Step();
    EXPECT_TRUE(once.IsCompletedSuccessfully());
    tw.StepSeconds(5);
    EXPECT_TRUE(runTimes.empty());
    EXPECT_EQ(tw.LogCount("CallBack Failed."), 1);
}

TEST_F(ExpBackoffTest, ResetAfterASuccessfulRunRetriesTheNextFailure) {
    // The shape of an ad format: a load failure restarts the retry, a load success resets it.
    InitPlain(std::vector<float>{1, 2});
    backoff.Restart().Forget();
    tw.StepSeconds(1);
    ASSERT_EQ(runTimes.size(), 1u);
    // The run above moved the count to 1, where the delay is 2 s. The second run arriving after 1
    // s shows that Reset went back to the first entry.
    backoff.Reset();
    EXPECT_FALSE(backoff.IsStopped());
    EXPECT_EQ(backoff.AttemptCount(), 0);

    backoff.Restart().Forget();  // the next failure
    tw.StepSeconds(1);
    EXPECT_EQ(runTimes.size(), 2u);
}

TEST_F(ExpBackoffTest, ResetCancelsAWaitingAttemptAndKeepsTheOutsideToken) {
    platform::CancellationTokenSource outside;
    int runs = 0;
    backoff.Init(
        [&runs]() -> Task<void> {
            ++runs;
            return platform::Tasks::CompletedTask();
        },
        std::vector<float>{1}, outside.Token(), "Ads");
    Task<void> waiting = backoff.RestartRecursive();
    backoff.Reset();
    Step();
    EXPECT_TRUE(waiting.IsCanceled());

    Task<void> next = backoff.RestartRecursive();
    // This attempt began after Reset, so the cancel shows that the token given to Init still
    // reaches it.
    outside.Cancel();
    tw.StepSeconds(2);
    EXPECT_TRUE(next.IsCanceled());
    EXPECT_EQ(runs, 0);
}

TEST_F(ExpBackoffTest, TimeScaleZeroHoldsTheWait) {
    InitPlain(std::nullopt, 1);
    Task<void> run = backoff.RestartRecursive();
    platform::Time::SetTimeScale(0);
    tw.StepSeconds(30);
    EXPECT_TRUE(runTimes.empty());
    platform::Time::SetTimeScale(0.5f);
    // At half speed 1.75 s are 0.875 scaled seconds, short of the 1 s delay; the last 0.25 s
    // brings them to exactly 1.
    tw.StepSeconds(1.75);
    EXPECT_TRUE(runTimes.empty());  // half speed: one scaled second takes two
    tw.StepSeconds(0.25);
    EXPECT_EQ(runTimes.size(), 1u);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(ExpBackoffTest, DestroyedWhileWaitingNeverRunsTheAction) {
    int runs = 0;
    // Declared outside the block so that its status can be read after the instance is gone.
    Task<void> run;
    {
        ExpBackoff scoped;
        scoped.Init([&runs] { ++runs; });
        run = scoped.RestartRecursive();
    }
    tw.StepSeconds(5);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(run.IsCanceled());
}

TEST_F(ExpBackoffTest, ManyFailuresDoNotGrowTheLiveFrames) {
    InitPlain(std::vector<float>{0.25f});
    Task<void> run = backoff.RestartRecursive();
    tw.StepSeconds(5);
    std::size_t live = platform::Scheduler::Current().LiveFrameCount();
    // One run per 0.25 s frame adds about 1000 to the 20 or so of the first 5 s, which clears the
    // 1000 checked below. The baseline was taken with the loop already running, so start-up frames
    // do not count as growth.
    tw.StepSeconds(250);
    EXPECT_GT(runTimes.size(), 1000u);
    EXPECT_EQ(platform::Scheduler::Current().LiveFrameCount(), live);
    EXPECT_EQ(run.Status(), TaskStatus::Pending);
}

}  // namespace
}  // namespace framework

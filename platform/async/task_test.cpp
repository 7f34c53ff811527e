/*
 * Exercises tasks, waits, combinators and completion sources against a simulated world whose
 * frames advance only when a test steps it. Most tests start a coroutine, which runs at once to
 * its first wait, then change a flag or source, step some frames and check what resumed and when.
 * Coroutines report back through raw pointers to the test's locals, so those locals must outlive
 * the last step. Where a check follows a completion with no step between, it shows that the
 * outcome travels at once; where a step is needed, a coroutine had to resume.
 */
#include "platform/async/tasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Counts live instances: a coroutine's locals must be destroyed with its frame.
struct Tracked {
    explicit Tracked(int* live) : live_(live) { ++*live_; }
    // An uncounted copy would still decrement in its destructor and leave the count too low.
    Tracked(const Tracked&) = delete;
    ~Tracked() { --*live_; }
    int* live_;
};

class TaskTest : public testing::WorldTest {
  protected:
    // Passed to coroutines by pointer: a vector taken by value would be copied into the frame and
    // its entries lost to the test.
    std::vector<std::string> trace;
};

// --- start and resumption ---

Task<void> RunsToFirstWait(std::vector<std::string>* trace) {
    trace->push_back("start");
    co_await Tasks::NextFrame();
    trace->push_back("resumed");
}

// The trace is read before and after one step, so it shows both halves: "start" is there as soon
// as the call returns, "resumed" only after the tick.
TEST_F(TaskTest, StartsEagerlyAndResumesInTheNextFramesTick) {
    Task<void> t = RunsToFirstWait(&trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(t.IsCompleted());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

Task<int> Answer() {
    co_return 42;
}

// The inner task is taken by value, so this frame holds its own share of the result for as long as
// it needs it.
Task<int> AddOne(Task<int> inner) {
    co_return (co_await inner) + 1;
}

TEST_F(TaskTest, CompletedTasksAreAwaitedWithoutWaiting) {
    // Answer finishes during its own call, so the await finds it done and does not suspend. 42 + 1
    // gives 43 with no frame stepped.
    Task<int> t = AddOne(Answer());
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 43);
    EXPECT_TRUE(Tasks::CompletedTask().IsCompletedSuccessfully());
    EXPECT_EQ(Tasks::FromResult(std::string("x")).Result(), "x");
}

// One wait per named task; each logs when it resumes. The order follows the tick's
// rules: posted completions first, then waits in the order they began, each followed by
// what its resumption completed.
Task<void> Logged(std::vector<std::string>* trace, std::string name, int frames) {
    co_await Tasks::DelayFrame(frames);
    trace->push_back(name + "@" + std::to_string(Time::frameCount()));
}

Task<void> AwaitsThenLogs(std::vector<std::string>* trace, std::string name, Task<void> inner) {
    co_await inner;
    trace->push_back(name + "@" + std::to_string(Time::frameCount()));
}

Task<void> AwaitsSource(std::vector<std::string>* trace, std::string name, Task<void> t) {
    co_await t;
    trace->push_back(name + "@" + std::to_string(Time::frameCount()));
}

// Both the frame and the order within it are checked. Waits a, b and d begin in that order, but a
// is due a frame later, so its entry comes last. In frame 1, b ends and wakes c, which runs before
// d although d's wait was already queued.
TEST_F(TaskTest, ResumeOrderAcrossFrames) {
    TaskCompletionSource<> early;
    auto a = Logged(&trace, "a2", 2);
    auto b = Logged(&trace, "b1", 1);
    // Copies of a task share one state, so c waits on the very run that b still refers to.
    auto c = AwaitsThenLogs(&trace, "c(after b1)", b);
    auto d = Logged(&trace, "d1", 1);
    auto e = AwaitsSource(&trace, "e(source)", early.GetTask());
    early.SetResult();  // outside the tick: e resumes first in the next tick
    Step(2);
    std::vector<std::string> expected = {"e(source)@1", "b1@1", "c(after b1)@1", "d1@1", "a2@2"};
    EXPECT_EQ(trace, expected);
}

// The first await moves the coroutine into frame 1's tick, and the second wait counts from there:
// one frame ends in frame 2, three in frame 4. Zero frames also ends in frame 2, because a wait
// begun in a tick is not served by that same tick.
TEST_F(TaskTest, AWaitBegunDuringTheTickWaitsForALaterTick) {
    struct Case {
        const char* name;
        int frames;
        int expectedFrame;
    };
    const Case cases[] = {{"zero frames", 0, 2}, {"one frame", 1, 2}, {"three frames", 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case restarts the frame count, which the expected frame numbers
        // rely on.
        testing::TestWorld w;
        std::vector<std::string> log;
        auto outer = [](std::vector<std::string>* log, int frames) -> Task<void> {
            co_await Tasks::NextFrame();  // now inside frame 1's tick
            co_await Tasks::DelayFrame(frames);
            log->push_back(std::to_string(Time::frameCount()));
        };
        auto t = outer(&log, c.frames);
        // Five frames go past the latest expected one, frame 4, so a wait that ended late would
        // show a wrong number and not just an empty log.
        w.Step(5);
        EXPECT_EQ(log, (std::vector<std::string>{std::to_string(c.expectedFrame)}));
    }
}

// --- delays and time scale ---

Task<void> WaitSeconds(double seconds, DelayType type, bool* done) {
    co_await Tasks::Delay(seconds, type);
    *done = true;
}

// One second is 60 frames at normal speed. At half speed each frame adds 1/120 s, so 119 frames
// fall just short and 120 reach it. The cases come in pairs around the limit to catch an end that
// is one frame early or late.
TEST_F(TaskTest, DelaysFollowTheirClock) {
    struct Case {
        const char* name;
        DelayType type;
        float timeScale;
        int framesAt60;
        bool done;
    };
    const Case cases[] = {
        {"scaled, normal speed", DelayType::Scaled, 1.0f, 60, true},
        {"scaled, not yet", DelayType::Scaled, 1.0f, 59, false},
        {"scaled, half speed takes twice as long", DelayType::Scaled, 0.5f, 119, false},
        {"scaled, half speed", DelayType::Scaled, 0.5f, 120, true},
        {"scaled, time scale 0 stalls", DelayType::Scaled, 0.0f, 600, false},
        {"unscaled, time scale 0 runs", DelayType::Unscaled, 0.0f, 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestWorld w;
        // Set after the world is built and before the wait begins, so that every frame of the
        // delay runs at this scale.
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        auto t = WaitSeconds(1.0, c.type, &done);
        w.Step(c.framesAt60);
        EXPECT_EQ(done, c.done);
    }
}

// As a double, 0.01f is slightly less than 0.01, so ten of them add up to just under 0.1. The test
// makes sure that this rounding does not push the end to an eleventh frame.
TEST_F(TaskTest, ADelayOfTenSmallFramesEndsOnTheTenthFrame) {
    bool done = false;
    auto t = WaitSeconds(0.1, DelayType::Scaled, &done);
    tw.StepWithDelta(0.01f, 9);
    EXPECT_FALSE(done);
    tw.StepWithDelta(0.01f, 1);
    EXPECT_TRUE(done) << "ten frames of 0.01 s make the 0.1 s";
}

TEST_F(TaskTest, MillisecondDelay) {
    bool done = false;
    // The lambda is a temporary that dies at the end of this statement, while its coroutine lives
    // on. Captures would die with the lambda; parameters are copied into the frame, so the pointer
    // is passed as one.
    auto t = [](bool* done) -> Task<void> {
        co_await Tasks::DelayMilliseconds(100);
        *done = true;
    }(&done);
    // At 60 frames a second, five frames are about 83 ms and the sixth reaches 100 ms.
    Step(5);
    EXPECT_FALSE(done);
    Step(1);
    EXPECT_TRUE(done);
}

// --- predicates ---

Task<void> UntilFlag(const bool* flag, double timeout, int* resumedFrame) {
    auto until = Tasks::WaitUntil([flag] { return *flag; }, timeout);
    co_await until;
    *resumedFrame = static_cast<int>(Time::frameCount());
}

// The flag is set between frames 10 and 11, so the check in frame 11 is the first to see it. That
// is about 0.18 s in, well inside the 1 s limit.
TEST_F(TaskTest, WaitUntilChecksOnceAFrameAndTimesOut) {
    bool flag = false;
    int resumed = -1;
    auto t = UntilFlag(&flag, 1.0, &resumed);
    Step(10);
    flag = true;
    Step();
    EXPECT_EQ(resumed, 11);
    EXPECT_TRUE(t.IsCompletedSuccessfully());

    bool never = false;
    auto late = UntilFlag(&never, 0.5, &resumed);
    tw.StepSeconds(0.5);
    // The time-out is thrown at the await inside the coroutine, which does not catch it, so it
    // becomes the failure of the coroutine's own task.
    ASSERT_TRUE(late.IsFaulted());
    EXPECT_THROW(late.Result(), TimeoutException);
}

Task<void> UntilFlagUnscaled(const bool* flag, double timeout) {
    WaitAwaiter wait = Tasks::WaitUntil([flag] { return *flag; }, timeout, {}, DelayType::Unscaled);
    co_await wait;
}

// The time-out reads its own clock: an unscaled one runs on while the game is paused.
TEST_F(TaskTest, AnUnscaledTimeOutEndsAWaitWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    bool never = false;
    auto waiting = UntilFlagUnscaled(&never, 1.0);
    Step(55);
    EXPECT_FALSE(waiting.IsCompleted());
    Step(10);
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), TimeoutException);
}

TEST_F(TaskTest, WaitWhileEndsWhenThePredicateStopsHolding) {
    int counter = 0;
    bool done = false;
    auto t = [](int* counter, bool* done) -> Task<void> {
        auto below = Tasks::WaitWhile([counter] { return *counter < 3; });
        co_await below;
        *done = true;
    }(&counter, &done);
    // The counter rises before each step, so the ticks see 1, 2 and 3. The first two keep the wait
    // going and the third ends it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(done);
        ++counter;
        Step();
    }
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, APredicateThatHoldsAlreadyDoesNotWait) {
    auto t = []() -> Task<void> {
        auto holds = Tasks::WaitUntil([] { return true; });
        co_await holds;
    }();
    // No frame has been stepped, so the predicate must have been tried when the await began.
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

// --- combinators ---

TEST_F(TaskTest, WhenAllWaitsForAllAndSurfacesTheFirstFailure) {
    TaskCompletionSource<> a, b, c;
    auto all = Tasks::WhenAll(std::vector<Task<void>>{a.GetTask(), b.GetTask(), c.GetTask()});
    c.SetException(std::runtime_error("c failed"));
    b.SetException(std::logic_error("b failed"));
    Step();
    EXPECT_FALSE(all.IsCompleted()) << "a has not ended yet";
    a.SetResult();
    // Checked without a step: the combined task ends inside the last SetResult call.
    ASSERT_TRUE(all.IsFaulted());
    // b comes before c in the list, although c failed first.
    EXPECT_THROW(all.Result(), std::logic_error);
}

TEST_F(TaskTest, WhenAllGathersValuesInOrder) {
    TaskCompletionSource<int> a, b;
    auto all = Tasks::WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    // Completed in reverse, so values gathered in order of completion would give {2, 1}.
    b.SetResult(2);
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAnyGivesTheFirstToEnd) {
    TaskCompletionSource<> a;
    TaskCompletionSource<int> b;
    auto any = Tasks::WhenAny(a.GetTask(), b.GetTask());
    EXPECT_FALSE(any.IsCompleted());
    b.SetResult(5);
    a.SetResult();
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // The result is the position in the argument list, counted from 0, so b gives 1. Completing a
    // afterwards leaves it unchanged.
    EXPECT_EQ(any.Result(), 1u);

    TaskCompletionSource<> failing, other;
    auto anyFailed = Tasks::WhenAny(failing.GetTask(), other.GetTask());
    // A failure counts as an end too, and the combined task takes it over instead of waiting for
    // the other input.
    failing.SetException(std::runtime_error("boom"));
    EXPECT_THROW(anyFailed.Result(), std::runtime_error);
    EXPECT_THROW(Tasks::WhenAny(std::vector<Task<void>>{}).Result(), std::invalid_argument);
}

// Both limits start together. The quick source ends at 0.5 s and keeps its 7 even after its limit
// would have passed, while the slow one times out at 1 s.
TEST_F(TaskTest, TimeoutAroundATask) {
    TaskCompletionSource<int> slow, quick;
    auto timedOut = slow.GetTask().Timeout(1.0);
    auto inTime = quick.GetTask().Timeout(1.0);
    tw.StepSeconds(0.5);
    quick.SetResult(7);
    tw.StepSeconds(0.5);
    EXPECT_THROW(timedOut.Result(), TimeoutException);
    EXPECT_EQ(inTime.Result(), 7);
    // The timer of the task that ended in time was cancelled, so it must not linger in the
    // scheduler.
    EXPECT_EQ(Scheduler::Current().WaitingCount(), 0u);
}

// --- failures told apart after an await ---

enum class Caught { None, Canceled, Disposed, TimedOut, Other };

// Turns the way the inner task ended into an ordinary value, so this task itself succeeds in each
// case and the test can compare results. The three named types do not derive from one another, so
// only the catch-all has to keep its place, at the end.
Task<Caught> Classify(Task<void> inner) {
    try {
        co_await inner;
        co_return Caught::None;
    } catch (const OperationCanceledException&) {
        co_return Caught::Canceled;
    } catch (const ObjectDisposedException&) {
        co_return Caught::Disposed;
    } catch (const TimeoutException&) {
        co_return Caught::TimedOut;
    } catch (...) {
        co_return Caught::Other;
    }
}

TEST_F(TaskTest, FailureKindsAreToldApartAfterAnAwait) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        Caught expected;
    };
    const Case cases[] = {
        {"cancelled", std::make_exception_ptr(OperationCanceledException()), Caught::Canceled},
        {"disposed", std::make_exception_ptr(ObjectDisposedException("Source")), Caught::Disposed},
        {"timed out", std::make_exception_ptr(TimeoutException()), Caught::TimedOut},
        {"other", std::make_exception_ptr(std::runtime_error("x")), Caught::Other},
        {"none", nullptr, Caught::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<> tcs;
        auto result = Classify(tcs.GetTask());
        // For an exception_ptr the plain TrySetException overload wins over the template, so the
        // stored failure is passed on as it is and not wrapped in a second exception_ptr.
        if (c.failure)
            tcs.TrySetException(c.failure);
        else
            tcs.TrySetResult();
        // Classify is suspended on the source and can only reach its handlers in a tick.
        Step();
        ASSERT_TRUE(result.IsCompletedSuccessfully());
        EXPECT_EQ(result.Result(), c.expected);
    }
}

// The same kinds, now raised by the waits themselves and not placed in a source by hand. The 0.2 s
// step covers the 0.1 s limit but not the 10 s delay, which can therefore only have ended by its
// cancellation.
TEST_F(TaskTest, RealWaitsRaiseTheirOwnKinds) {
    CancellationTokenSource cts;
    auto canceled = Classify(Tasks::ToTask(Tasks::Delay(10, cts.Token())));
    auto timedOut = Classify(Tasks::ToTask(Tasks::WaitUntil([] { return false; }, 0.1)));
    cts.Cancel();
    tw.StepSeconds(0.2);
    EXPECT_EQ(canceled.Result(), Caught::Canceled);
    EXPECT_EQ(timedOut.Result(), Caught::TimedOut);
    EXPECT_TRUE(Tasks::FromCanceled().IsCanceled());
}

// --- completion sources ---

TEST_F(TaskTest, ACompletionSourceCompletesOnce) {
    struct Case {
        const char* name;
        bool (*second)(TaskCompletionSource<int>&);
        bool logged;
    };
    const Case cases[] = {
        {"result", [](TaskCompletionSource<int>& s) { return s.SetResult(2); }, true},
        {"failure",
         [](TaskCompletionSource<int>& s) { return s.SetException(std::runtime_error("x")); },
         true},
        {"cancelled", [](TaskCompletionSource<int>& s) { return s.SetCanceled(); }, true},
        {"try result", [](TaskCompletionSource<int>& s) { return s.TrySetResult(3); }, false},
        {"try cancelled", [](TaskCompletionSource<int>& s) { return s.TrySetCanceled(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> tcs;
        EXPECT_TRUE(tcs.SetResult(1));
        // Cleared after the first completion, so the log check sees only what the second attempt
        // wrote.
        tw.ClearLog();
        EXPECT_FALSE(c.second(tcs));
        EXPECT_EQ(tcs.GetTask().Result(), 1);
        EXPECT_EQ(tw.LogContains("refused", LogLevel::Error), c.logged);
    }
}

Task<void> MarksAfter(Task<int> t, bool* resumed) {
    co_await t;
    *resumed = true;
}

TEST_F(TaskTest, AContinuationNeverRunsInsideTheCompletingCall) {
    TaskCompletionSource<int> tcs;
    bool resumed = false;
    auto t = MarksAfter(tcs.GetTask(), &resumed);
    // Completing the source only queues the waiting frame. Code that calls SetResult can thus
    // finish its own work before any awaiting code runs.
    tcs.SetResult(1);
    EXPECT_FALSE(resumed) << "resumed inside SetResult";
    Step();
    EXPECT_TRUE(resumed);
}

// --- fire and forget ---

Task<void> FailsLater() {
    co_await Tasks::NextFrame();
    throw std::runtime_error("network down");
}

TEST_F(TaskTest, AForgottenFailureIsLoggedWithTypeMessageAndPlace) {
    // The temporary Task is gone after this line, but the suspended coroutine's promise still
    // shares the state, so the failure is recorded and reported.
    FailsLater().Forget();
    Step();
    ASSERT_TRUE(tw.LogContains("network down", LogLevel::Error));
    EXPECT_TRUE(tw.LogContains("std::runtime_error"));
    // Forget's default argument is evaluated at the call, so the logged place is this test file
    // and not the header.
    EXPECT_TRUE(tw.LogContains("task_test.cpp"));
}

TEST_F(TaskTest, AForgottenCancellationIsQuiet) {
    // The task has already ended, so Forget's callback runs at once. It logs only the Faulted
    // status, and a cancellation has its own.
    Tasks::FromCanceled().Forget();
    Step();
    EXPECT_FALSE(tw.LogContains("Unobserved"));
}

// --- teardown ---

Task<void> HoldsALocal(int* live, Task<void> wait) {
    Tracked local(live);
    co_await wait;
}

Task<void> HoldsALocalForever(int* live) {
    Tracked local(live);
    auto never = Tasks::WaitUntil([] { return false; });
    co_await never;
}

// Uses plain TEST, so that the only world is the one in the inner block and its end can be
// observed. The three frames wait on a source, a predicate and a delay that do not end before the
// world does.
TEST(TaskTeardown, PendingFramesAreFreedWithTheWorld) {
    int live = 0;
    // Declared outside the block so that it outlives the world and can be completed after the
    // frame awaiting it is gone.
    TaskCompletionSource<> never;
    {
        testing::TestWorld w;
        auto a = HoldsALocal(&live, never.GetTask());
        auto b = HoldsALocalForever(&live);
        auto c = HoldsALocal(&live, Tasks::ToTask(Tasks::Delay(100)));
        w.Step();
        EXPECT_EQ(live, 3);
        // Three frames hold a local; the task wrapped around the delay accounts for one more.
        EXPECT_GE(Scheduler::Current().LiveFrameCount(), 4u);
    }
    // Dropping the Task handles does not free a suspended frame, because its promise holds a share
    // of the state as well. The count reaches 0 only because the world's end destroys the frames.
    EXPECT_EQ(live, 0);
    never.SetResult();  // the awaiting frame is gone: nothing to resume
}

}  // namespace
}  // namespace platform

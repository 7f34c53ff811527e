/*
 * Checks cancellation tokens, sources and links, and how tasks and the frame clock react to them.
 * Tests without a clock cancel a source and look at its tokens directly. The timed ones advance a
 * test world by frames or seconds, since delays and resumed coroutines need the world to step.
 */
#include "platform/async/cancellation_token_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/tasks.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

class CancellationTest : public testing::WorldTest {};

TEST_F(CancellationTest, TheEmptyTokenNeverCancels) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool called = false;
    auto reg = none.Register([&] { called = true; });
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
}

TEST_F(CancellationTest, CancelRunsCallbacksOnceInOrder) {
    CancellationTokenSource cts;
    std::vector<int> order;
    // Both registrations stay in named variables because a destroyed one takes its callback with
    // it, as the inner block shows with 99.
    auto r1 = cts.Token().Register([&] { order.push_back(1); });
    auto r2 = cts.Token().Register([&] { order.push_back(2); });
    {
        auto dropped = cts.Token().Register([&] { order.push_back(99); });
    }
    cts.Cancel();
    // The second call finds the state already cancelled and returns, so neither callback runs
    // twice.
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), OperationCanceledException);
    auto late = cts.Token().Register([&] { order.push_back(3); });  // already cancelled: at once
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A linked source cancels when any of its parents does, whichever it is.
class LinkedSourceTest : public CancellationTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinkedSourceTest, CancelsWhenAnyParentDoes) {
    // Sized this way the vector default-constructs each element, giving three separate states;
    // copies of a single source would share one.
    std::vector<CancellationTokenSource> parents(3);
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(
        parents[0].Token(), parents[1].Token(), parents[2].Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    parents[static_cast<std::size_t>(GetParam())].Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(linked.Token().IsCancellationRequested());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(parents[static_cast<std::size_t>(i)].IsCancellationRequested(), i == GetParam())
            << "the link runs one way only";
}

INSTANTIATE_TEST_SUITE_P(EachParent, LinkedSourceTest, ::testing::Values(0, 1, 2));

TEST_F(CancellationTest, ALinkedSourceStartsCancelledAndLetsGoOfItsParents) {
    CancellationTokenSource done, live;
    done.Cancel();
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource(done.Token(), live.Token())
                    .IsCancellationRequested());
    // Registering on the empty token yields an empty registration, so live is the one parent that
    // counts.
    auto linked =
        CancellationTokenSource::CreateLinkedTokenSource(live.Token(), CancellationToken());
    // Disposing clears the parent links, and each link unregisters its callback as it is
    // destroyed; live then has nothing to call.
    linked.Dispose();
    live.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested()) << "a disposed link no longer follows";
}

TEST_F(CancellationTest, CancelAfterFollowsItsClock) {
    struct Case {
        const char* name;
        DelayType type;
        float timeScale;
        bool cancelled;
    };
    const Case cases[] = {
        {"scaled", DelayType::Scaled, 1.0f, true},
        {"scaled at time scale 0", DelayType::Scaled, 0.0f, false},
        {"unscaled at time scale 0", DelayType::Unscaled, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own, with the time scale set before the delay is started.
        testing::TestWorld w;
        Time::SetTimeScale(c.timeScale);
        CancellationTokenSource cts;
        cts.CancelAfter(0.5, c.type);
        // The checks bracket the 0.5 s delay: 0.4 s is too early and 0.6 s in total is enough,
        // unless the scaled clock stands still at scale 0.
        w.StepSeconds(0.4);
        EXPECT_FALSE(cts.IsCancellationRequested());
        w.StepSeconds(0.2);
        EXPECT_EQ(cts.IsCancellationRequested(), c.cancelled);
    }
}

TEST_F(CancellationTest, ALaterCancelAfterReplacesTheEarlier) {
    CancellationTokenSource cts;
    cts.CancelAfter(0.1);
    cts.CancelAfter(1.0);
    // The first delay of 0.1 s would have fired by now had it survived; the second ends at 1.0 s,
    // before the 1.1 s reached below.
    tw.StepSeconds(0.5);
    EXPECT_FALSE(cts.IsCancellationRequested());
    tw.StepSeconds(0.6);
    EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST_F(CancellationTest, ADisposedSourceRefusesUse) {
    CancellationTokenSource cts;
    // Taken while the source is live, since Token() throws after Dispose.
    CancellationToken token = cts.Token();
    cts.Dispose();
    EXPECT_TRUE(cts.IsDisposed());
    EXPECT_THROW(cts.Cancel(), ObjectDisposedException);
    EXPECT_THROW(cts.Token(), ObjectDisposedException);
    EXPECT_FALSE(token.IsCancellationRequested());
    // Disposed without having been cancelled, so nothing can cancel this token any more.
    EXPECT_FALSE(token.CanBeCanceled());
}

// Logs how the wait ended, with the frame in which a cancelled one resumed. The token is taken by
// value because a reference parameter could dangle once the coroutine suspends; the log must
// outlive the task.
Task<void> WaitsWithToken(CancellationToken token, std::vector<std::string>* log) {
    try {
        co_await Tasks::Delay(100, token);
        log->push_back("finished");
    } catch (const OperationCanceledException&) {
        log->push_back("cancelled@" + std::to_string(Time::frameCount()));
    }
}

TEST_F(CancellationTest, AnOwnersTokenCancelsWhenTheOwnerIsDestroyed) {
    auto* owner = GameObject::Create("owner");
    CancellationToken token = Tasks::TokenOnDestroy(owner);
    EXPECT_EQ(token, Tasks::TokenOnDestroy(owner)) << "one token per owner";
    std::vector<std::string> log;
    auto t = WaitsWithToken(token, &log);
    // Two frames end well before the delay does, so the task is still waiting when its owner goes.
    Step(2);
    Destroy(owner);
    Step();  // destroyed at the end of frame 3: cancelled then, resumed at the next tick
    EXPECT_TRUE(token.IsCancellationRequested());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled@4"}));
    // No owner is treated like a destroyed one: the token comes back cancelled, not empty.
    EXPECT_TRUE(Tasks::TokenOnDestroy(nullptr).IsCancellationRequested());
}

TEST_F(CancellationTest, AnAttachedTokenEndsTheAwaitButNotTheTask) {
    TaskCompletionSource<int> tcs;
    CancellationTokenSource cts;
    Task<int> attached = tcs.GetTask().AttachExternalCancellation(cts.Token());
    cts.Cancel();
    EXPECT_TRUE(attached.IsCanceled());
    // Cancelling reaches just the attached wrapper; the original task stays open and can still
    // take its result.
    EXPECT_FALSE(tcs.GetTask().IsCompleted());
    EXPECT_TRUE(tcs.TrySetResult(1));

    TaskCompletionSource<int> ok;
    CancellationTokenSource unused;
    Task<int> passes = ok.GetTask().AttachExternalCancellation(unused.Token());
    ok.SetResult(4);
    // Too late to matter: the wrapper already holds the result 4.
    unused.Cancel();
    EXPECT_EQ(passes.Result(), 4);
}

Task<void> EndOfFrameTrace(std::vector<std::string>* log) {
    co_await Tasks::EndOfFrame();
    log->push_back("end of frame " + std::to_string(Time::frameCount()));
}

class LateLogger : public Component {
  public:
    // Must be set before the first step, as LateUpdate uses it unchecked.
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late " + std::to_string(Time::frameCount())); }
};

TEST_F(CancellationTest, EndOfFrameComesAfterLateUpdate) {
    std::vector<std::string> log;
    GameObject::Create("late")->AddComponent<LateLogger>()->log = &log;
    // Started before the step, the coroutine waits for the end of frame 1, so both entries carry
    // the same frame and their order is what is tested.
    auto t = EndOfFrameTrace(&log);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late 1", "end of frame 1"}));
}

}  // namespace
}  // namespace platform

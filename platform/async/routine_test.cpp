/*
 * Exercises routines in a test world advanced frame by frame with Step. The coroutines bump
 * counters, hold a Tracked local or append to a trace stamped with the frame number, and the tests
 * compare these after a known number of steps. That shows both when a routine ran and whether its
 * frame was freed with its locals.
 */
#include "platform/async/routines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/tasks.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// The count goes up when a coroutine reaches the local and down when its frame is destroyed, so 0
// after a run means the locals were freed.
struct Tracked {
    explicit Tracked(int* live) : live_(live) { ++*live_; }
    Tracked(const Tracked&) = delete;
    ~Tracked() { --*live_; }
    int* live_;
};

class Host : public Component {};

class RoutineTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
    int live = 0;
    int ticks = 0;
};

// Has no end of its own: the local goes only when the frame is destroyed from outside.
Routine CountFrames(int* live, int* ticks) {
    Tracked local(live);
    while (true) {
        ++*ticks;
        co_await Tasks::NextFrame();
    }
}

TEST_F(RoutineTest, RunsAtOnceThenOnceAFrame) {
    auto h = Routines::Start(host, CountFrames(&live, &ticks));
    // Start runs the body up to its first wait, so the count is 1 before a step; three steps add
    // three.
    EXPECT_EQ(ticks, 1);
    Step(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(Routines::RunningCount(host), 1u);
}

// Each way of ending a routine frees its locals and stops it.
TEST_F(RoutineTest, EndsAndFreesItsLocals) {
    struct Case {
        const char* name;
        void (*end)(GameObject*, Host*, const RoutineHandle&);
    };
    const Case cases[] = {
        {"host object destroyed", [](GameObject* g, Host*, const RoutineHandle&) { Destroy(g); }},
        {"host component destroyed",
         [](GameObject*, Host* c, const RoutineHandle&) { Destroy(c); }},
        {"host deactivated",
         [](GameObject* g, Host*, const RoutineHandle&) { g->SetActive(false); }},
        {"stopped by handle",
         [](GameObject*, Host*, const RoutineHandle& h) { Routines::Stop(h); }},
        {"all stopped", [](GameObject*, Host* c, const RoutineHandle&) { Routines::StopAll(c); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so that nothing from an ended host carries over.
        testing::TestWorld w;
        auto* g = GameObject::Create("host");
        auto* hc = g->AddComponent<Host>();
        int live = 0, ticks = 0;
        auto h = Routines::Start(hc, CountFrames(&live, &ticks));
        w.Step();
        ASSERT_EQ(live, 1);
        c.end(g, hc, h);
        // Stopping frees the suspended frame at once; destroying or deactivating the host can
        // leave it to the scheduler's next sweep, so a step is needed before the check.
        w.Step();
        EXPECT_EQ(live, 0);
        EXPECT_FALSE(h.IsRunning());
        int ticksAtEnd = ticks;
        w.Step(2);
        EXPECT_EQ(ticks, ticksAtEnd);
    }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItRunning) {
    Routines::Start(host, CountFrames(&live, &ticks));
    host->SetEnabled(false);
    Step(2);
    // One run at the start and one on each of the two steps: CanResume looks at the object's
    // active state, not at the component's enabled flag.
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, AnInactiveHostCannotStartOne) {
    go->SetActive(false);
    auto h = Routines::Start(host, CountFrames(&live, &ticks));
    EXPECT_FALSE(h.IsRunning());
    // The frame was made but its body never began, so no Tracked was constructed.
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(tw.LogContains("could not start", LogLevel::Error));
}

Routine Inner(std::vector<std::string>* trace, int* live) {
    Tracked local(live);
    trace->push_back("inner start");
    co_await Tasks::DelayFrame(2);
    trace->push_back("inner end");
}

Routine Outer(std::vector<std::string>* trace, int* live) {
    trace->push_back("outer start");
    Routine inner = Inner(trace, live);
    co_await std::move(inner);
    trace->push_back("outer after inner @" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitsANestedRoutine) {
    std::vector<std::string> trace;
    Routines::Start(host, Outer(&trace, &live));
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
    // The inner wait ends on frame 2 and posts the outer, which the scheduler drains on the same
    // tick: hence @2 and not @3.
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "inner end",
                                               "outer after inner @2"}));
    EXPECT_EQ(Routines::RunningCount(host), 0u);
}

TEST_F(RoutineTest, StoppingTheOuterStopsTheNested) {
    std::vector<std::string> trace;
    auto h = Routines::Start(host, Outer(&trace, &live));
    EXPECT_EQ(live, 1);
    // Destroying the outer frame destroys the awaiter inside it, which frees the inner frame, so
    // live drops without a step.
    Routines::Stop(h);
    EXPECT_EQ(live, 0);
    Step(3);
    EXPECT_EQ(trace.size(), 2u);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

Routine AllWaits(std::vector<std::string>* trace, const bool* flag, Task<int> task,
                 std::shared_ptr<AsyncOperation> op) {
    co_await Tasks::Delay(0.5);
    trace->push_back("delay@" + std::to_string(Time::frameCount()));
    auto until = Tasks::WaitUntil([flag] { return *flag; });
    co_await until;
    trace->push_back("until@" + std::to_string(Time::frameCount()));
    auto whileSet = Tasks::WaitWhile([flag] { return *flag; });
    co_await whileSet;
    trace->push_back("while@" + std::to_string(Time::frameCount()));
    int v = co_await task;
    trace->push_back("task " + std::to_string(v) + "@" + std::to_string(Time::frameCount()));
    auto operation = Tasks::WaitForOperation(op);
    co_await operation;
    trace->push_back("operation@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, WaitsForTimePredicatesTasksAndOperations) {
    std::vector<std::string> trace;
    bool flag = false;
    TaskCompletionSource<int> tcs;
    auto op = std::make_shared<AsyncOperation>();
    Routines::Start(host, AllWaits(&trace, &flag, tcs.GetTask(), op));
    Step(30);  // 0.5 s at 60 fps
    flag = true;
    Step();
    flag = false;
    Step();
    // A result set outside a tick only queues the awaiting routine; it resumes on the next step,
    // frame 33.
    tcs.SetResult(7);
    Step();
    op->isDone = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"delay@30", "until@31", "while@32", "task 7@33",
                                               "operation@34"}));
}

Routine Throws() {
    // The wait puts the throw inside a scheduler tick and not inside Start.
    co_await Tasks::NextFrame();
    throw std::runtime_error("routine broke");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    auto h = Routines::Start(host, Throws());
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(tw.LogContains("routine broke", LogLevel::Error));
    EXPECT_TRUE(tw.LogContains("host"));
}

Routine StopsItself(RoutineHandle* self, int* live, int* after) {
    Tracked local(live);
    // self is assigned only after Start returns, so the handle must not be read before a later
    // frame.
    co_await Tasks::NextFrame();
    Routines::Stop(*self);
    ++*after;  // runs on to its next wait, then ends there
    co_await Tasks::NextFrame();
    ++*after;
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    RoutineHandle self;
    int after = 0;
    self = Routines::Start(host, StopsItself(&self, &live, &after));
    Step(3);
    // Stop finds the frame running and only marks it; it is destroyed at the second wait, before
    // the second increment.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(self.IsRunning());
}

Task<void> AwaitsRoutine(RoutineHandle h, bool* done) {
    co_await h;
    *done = true;
}

TEST_F(RoutineTest, ATaskAwaitingARoutineResumesWhenItIsStopped) {
    auto h = Routines::Start(host, CountFrames(&live, &ticks));
    bool done = false;
    auto t = AwaitsRoutine(h, &done);
    Step();
    EXPECT_FALSE(done);
    Destroy(go);
    // The routine's end queues the task, which resumes in a tick's drain; if the end comes at the
    // close of a frame, that is the following tick.
    Step(2);
    EXPECT_TRUE(done) << "nothing waits forever on an ended routine";
}

}  // namespace
}  // namespace platform

// Work made for an owner (tweens, sequences, delayed calls, routines) ends with it,
// whether the owner is destroyed or its work is killed in one call.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/objects.h"
#include "platform/testing/test_world.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

// The owner in these tests. Its counters live in the component, so they can be read only while it
// exists.
class Worker : public Component {
  public:
    float level = 0;
    int routineTicks = 0;
    int delayedCalls = 0;
    int sequenceCalls = 0;
};

// Has no exit of its own, so it stops only when something ends it from outside. It counts before
// waiting, so a tick is recorded each time it resumes.
Routine Tick(Worker* w) {
    while (true) {
        ++w->routineTicks;
        co_await Tasks::NextFrame();
    }
}

// One way of ending an owner's work; the name also becomes the test's name.
struct OwnerEndCase {
    std::string name;
    std::function<void(Worker*)> end;
};

class OwnerWorkTest : public testing::WorldTest,
                      public ::testing::WithParamInterface<OwnerEndCase> {};

TEST_P(OwnerWorkTest, AnOwnersTweensRoutinesAndDelayedCallsAllEndWithIt) {
    Worker* w = GameObject::Create("worker")->AddComponent<Worker>();
    // Kept outside the worker so that it can still be read after the worker is destroyed.
    int writes = 0;
    Tweens::To(
        *w, [w] { return w->level; },
        [w, &writes](float v) {
            ++writes;
            w->level = v;
        },
        1.0f, 1.0f);
    // The half-second waits must still be pending when the owner ends, since both counters are
    // expected to stay at 0.
    Tweens::DelayedCall(*w, 0.5f, [w] { ++w->delayedCalls; });
    Tweens::NewSequence(*w).AppendInterval(0.5f).AppendCallback([w] { ++w->sequenceCalls; });
    RoutineHandle routine = Routines::Start(w, Tick(w));
    Step(2);
    ASSERT_GT(writes, 0);
    ASSERT_GT(w->routineTicks, 0);
    ASSERT_EQ(Routines::RunningCount(w), 1u);

    // Tells afterwards whether the worker still exists; the raw pointer must not be used for that
    // once it may be destroyed.
    Ref<Worker> ref = w;
    GetParam().end(w);
    Step();  // a Destroy takes effect at the end of the frame
    int writesBefore = writes;
    int ticksBefore = ref ? ref->routineTicks : 0;
    // Longer than the 1 s tween and the 0.5 s waits, so anything left alive would have shown
    // itself by now.
    tw.StepSeconds(1.5);
    EXPECT_EQ(writes, writesBefore) << "no tween writes after its owner's end";
    // Only the KillAll case gets in here, as the other one destroys the worker.
    if (Worker* alive = ref.Get()) {
        EXPECT_EQ(alive->routineTicks, ticksBefore);
        EXPECT_EQ(alive->delayedCalls, 0);
        EXPECT_EQ(alive->sequenceCalls, 0);
        EXPECT_EQ(Routines::RunningCount(alive), 0u);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OwnerWorkTest,
    ::testing::Values(OwnerEndCase{"Destroyed", [](Worker* w) { Destroy(w->gameObject()); }},
                      OwnerEndCase{"KillAll",
                                   [](Worker* w) { EXPECT_EQ(Tweens::KillAll(*w), 4); }}),
    [](const auto& info) { return info.param.name; });

TEST(OwnerWorkKillTest, KillAllOfOneOwnerLeavesAnotherOwnersWork) {
    // Declared first because the objects below are created in its world.
    testing::TestWorld tw;
    Worker* a = GameObject::Create("a")->AddComponent<Worker>();
    Worker* b = GameObject::Create("b")->AddComponent<Worker>();
    Tweens::DelayedCall(*a, 0.1f, [a] { ++a->delayedCalls; });
    Tweens::DelayedCall(*b, 0.1f, [b] { ++b->delayedCalls; });
    EXPECT_EQ(Tweens::KillAll(*a), 1);
    // Runs past both 0.1 s delays, so b's call proves that time did advance and a's silence is due
    // to the kill.
    tw.StepSeconds(0.5);
    EXPECT_EQ(a->delayedCalls, 0);
    EXPECT_EQ(b->delayedCalls, 1);
}

}  // namespace
}  // namespace platform

// A tween on a destroyed target or owner is dropped without touching it; awaiting a
// tween ends when it completes or is killed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/testing/test_world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

// A scene thing with a value that a tween writes; every write after destruction would be
// a touch of a dead object.
class Gauge : public Component {
  public:
    float level = 0;
};

class TweenLifetimeTest : public testing::WorldTest {
  protected:
    void SetUp() override { tw.SetFixedDelta(0.1f); }

    // A tween of the gauge's level that records every callback and the outcome.
    Tween Watch(Tween t) {
        return t.OnComplete([this] { trace.push_back("complete"); })
            .OnKill([this] { trace.push_back("kill"); })
            .OnUpdate([this] { trace.push_back("update"); });
    }
    Tween LevelTween(Gauge* g, float end) {
        return Watch(Tweens::To([g] { return g->level; },
                                [this, g](float v) {
                                    ++writes;
                                    g->level = v;
                                },
                                end, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetTarget(g));
    }

    std::vector<std::string> trace;
    int writes = 0;
};

TEST_F(TweenLifetimeTest, ATweenOnADestroyedTargetIsDroppedWithoutATouch) {
    GameObject* go = GameObject::Create("icon");
    Tween t = Watch(TweenLocalPosition(go->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear));
    int done = -1;
    t.WhenDone([&](bool completed) { done = completed ? 1 : 0; });
    Step(2);
    Destroy(go);
    Step(1);  // the object goes at the end of this frame and its memory with it
    trace.clear();
    Step(3);  // a write now would be a use after free
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifetimeTest, ATargetDestroyedMidFrameIsNotWrittenAgainThatFrame) {
    GameObject* go = GameObject::Create("gauge");
    Gauge* gauge = go->AddComponent<Gauge>();
    Ref<GameObject> handle(go);
    float trigger = 0;
    // Made first, so it runs first in the frame and destroys the target at 0.3 s.
    Tweens::To([&] { return trigger; }, [&](float v) { trigger = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            if (handle && trigger >= 0.3f - 1e-4f)
                DestroyImmediate(handle.Get());
        });
    LevelTween(gauge, 10);
    Step(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "update"}));
    Step(3);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // only the trigger
}

TEST_F(TweenLifetimeTest, ATweenEndsWithItsOwner) {
    GameObject* owner = GameObject::Create("popup");
    float v = 0;
    Tween t =
        Watch(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetOwner(owner));
    Step(2);
    Destroy(owner);
    Step(1);
    trace.clear();
    float frozen = v;
    Step(3);
    EXPECT_FLOAT_EQ(v, frozen);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLifetimeTest, ASequenceGoesWithTheTargetOfAnyOfItsTweens) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Gauge* ga = a->AddComponent<Gauge>();
    Gauge* gb = b->AddComponent<Gauge>();
    bool called = false;
    Sequence s = Tweens::NewSequence()
                     .Append(LevelTween(ga, 1))
                     .AppendCallback([&] { called = true; })
                     .Append(LevelTween(gb, 1))
                     .OnKill([&] { called = true; });
    Step(3);
    Destroy(b);  // not yet animated: the sequence still may not reach it
    Step(1);
    float level = ga->level;
    Step(20);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(ga->level, level);
}

struct DeadTargetCall {
    const char* name;
    void (*call)(const Tween&, Object* target);
};

class DeadTargetCalls : public TweenLifetimeTest,
                        public ::testing::WithParamInterface<DeadTargetCall> {};

TEST_P(DeadTargetCalls, ControlOfATweenOnADeadTargetTouchesNothing) {
    GameObject* go = GameObject::Create("gauge");
    Gauge* gauge = go->AddComponent<Gauge>();
    Tween t = LevelTween(gauge, 10).SetAutoKill(false).SetId("g");
    Step(2);
    trace.clear();
    DestroyImmediate(go);  // freed at the end of the next frame; dead at once
    GetParam().call(t, gauge);
    EXPECT_TRUE(trace.empty()) << GetParam().name;
    EXPECT_FALSE(t.IsActive()) << GetParam().name;
    Step(2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeadTargetCalls,
    ::testing::Values(
        DeadTargetCall{"Complete", [](const Tween& t, Object*) { t.Complete(); }},
        DeadTargetCall{"KillCompleting", [](const Tween& t, Object*) { t.Kill(true); }},
        DeadTargetCall{"Kill", [](const Tween& t, Object*) { t.Kill(); }},
        DeadTargetCall{"Restart", [](const Tween& t, Object*) { t.Restart(); }},
        DeadTargetCall{"Rewind", [](const Tween& t, Object*) { t.Rewind(); }},
        DeadTargetCall{"KillById", [](const Tween&, Object*) { Tweens::Kill("g", true); }},
        DeadTargetCall{"IsTweening",
                       [](const Tween&, Object*) { EXPECT_FALSE(Tweens::IsTweening("g")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- awaiting ---

Task<void> AwaitTween(Tween tween, std::vector<std::string>* trace) {
    Task<bool> wait = tween.WaitForCompletion();
    bool completed = co_await wait;
    trace->push_back(std::string(completed ? "completed" : "ended") + "@" +
                     std::to_string(Time::frameCount()));
}

struct AwaitCase {
    const char* name;
    int endFrame;  // 0: let it complete by itself
    bool kill;
    std::string expected;
};

class TweenAwait : public TweenLifetimeTest, public ::testing::WithParamInterface<AwaitCase> {};

TEST_P(TweenAwait, EndsWhenTheTweenCompletesOrIsKilled) {
    const AwaitCase& c = GetParam();
    GameObject* go = GameObject::Create("panel");
    Tween t = TweenScale(go->transform(), 0.0f, 1);
    Task<void> task = AwaitTween(t, &trace);
    for (int f = 1; f <= 15; ++f) {
        if (f == c.endFrame) {
            if (c.kill)
                t.Kill();
            else
                Destroy(go);
        }
        Step();
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
    EXPECT_EQ(trace, std::vector<std::string>{c.expected}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenAwait,
    ::testing::Values(
        // Completed in frame 10's tween phase; the wait resumes in the next tick.
        AwaitCase{"Completes", 0, false, "completed@11"}, AwaitCase{"Killed", 4, true, "ended@4"},
        // Destroyed in frame 4, dropped in frame 5's tween phase.
        AwaitCase{"TargetDestroyed", 4, false, "ended@6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenLifetimeTest, AwaitingAGoneTweenEndsAtOnce) {
    Task<void> task = AwaitTween(Tween(), &trace);
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].rfind("ended", 0), 0u);
}

}  // namespace
}  // namespace platform

/*
 * Drives tweens through a test world one fixed frame at a time and checks the values they write,
 * the callbacks they fire and what their handles report afterwards. A test sets up a tween over a
 * plain variable or a transform, calls Step with a frame count, then compares the result with a
 * value worked out by hand, mostly with linear easing so that half the time means half the
 * distance. Nearly all share the fixture's value and trace, which the tweens reach through
 * captured lambdas. Loops, rotations and ways of ending are tables of cases run by one
 * parameterised body each.
 */
#include "platform/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/testing/test_world.h"
#include "platform/tween/transform_tweens.h"

namespace platform {
namespace {

// Frames of 0.1 s so that times in the cases read plainly.
class TweenTest : public testing::WorldTest {
  protected:
    // Step(n) therefore moves a tween on by n tenths of a second. The punch and shake tests that
    // need finer motion set their own frame length.
    void SetUp() override { tw.SetFixedDelta(0.1f); }

    // Gives no start value: the tween reads it through the getter when it starts, so a test sets
    // value beforehand. Easing is linear, overriding the default, and further options can be
    // chained on the returned handle.
    Tween FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Callback names in the order they ran.
    Tween Traced(Tween t) {
        // OnUpdate is left out because it would add an entry per frame; a test that cares about
        // updates counts them itself.
        return t.OnStart([this] { trace.push_back("start"); })
            .OnStepComplete([this] { trace.push_back("step"); })
            .OnComplete([this] { trace.push_back("complete"); })
            .OnKill([this] { trace.push_back("kill"); });
    }

    float value = 0;
    std::vector<std::string> trace;
};

TEST_F(TweenTest, RunsFromTheCurrentValueToTheEndAndFinishesOnce) {
    value = 2;
    int updates = 0;
    Tween t = Traced(FloatTo(12, 1)).OnUpdate([&] { ++updates; });
    EXPECT_FLOAT_EQ(value, 2);  // nothing moves before the frame's tween phase
    // Five frames are 0.5 s of 1 s, so the value is 2 + (12 - 2) * 0.5 = 7.
    Step(5);
    EXPECT_NEAR(value, 7, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Step(5);
    EXPECT_FLOAT_EQ(value, 12);
    EXPECT_FALSE(t.IsActive());
    Step(3);
    // Ten frames fill the one second. The three frames stepped after the end must add no update
    // and no second round of callbacks. A tween with a single cycle still reports a step before it
    // completes.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // No SetEase here, unlike FloatTo. Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, where
    // linear would give 0.5.
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Step(5);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

// --- loops ---

struct LoopCase {
    // Also becomes the suffix of the generated test name, so it must be unique within the suite
    // and hold only letters, digits and underscores.
    const char* name;
    // -1 loops forever.
    int loops;
    LoopType type;
    // Frames are absolute and must be in ascending order, since the test steps by the difference
    // from the previous sample.
    std::vector<std::pair<int, float>> samples;  // (frame, value); a tween 0 -> 1 over 1 s
    int stepCompletes;                           // after the last sample
    bool activeAfter;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowTheLoopTypeOverSeveralCycles) {
    const LoopCase& c = GetParam();
    int steps = 0;
    // Counts the end of each cycle, the last included, so a finished tween has as many steps as
    // loops.
    Tween t = FloatTo(1, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    int frame = 0;
    for (auto [at, expected] : c.samples) {
        // Samples at frames 5 and 15 step 5 and then 10 frames.
        Step(at - frame);
        frame = at;
        EXPECT_NEAR(value, expected, 1e-4f) << c.name << " at frame " << at;
    }
    EXPECT_EQ(steps, c.stepCompletes) << c.name;
    EXPECT_EQ(t.IsActive(), c.activeAfter) << c.name;
}

// Yoyo runs odd-numbered cycles, counting from 0, backwards: frame 12 is 0.2 into cycle 1, giving
// 1 - 0.2 = 0.8, so an even loop count ends at 0 and an odd one at 1. Incremental starts each
// cycle where the last ended: frame 15 gives 1 + 0.5, and frame 40 still reads 3 because the tween
// ended at frame 30. In the endless case frame 114 is 0.4 into cycle 11, hence 0.6, and frame 200
// closes the twentieth cycle with the tween still alive.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(
        LoopCase{"Restart",
                 3,
                 LoopType::Restart,
                 {{5, 0.5f}, {15, 0.5f}, {25, 0.5f}, {30, 1}},
                 3,
                 false},
        LoopCase{"Yoyo",
                 4,
                 LoopType::Yoyo,
                 {{5, 0.5f}, {10, 1}, {12, 0.8f}, {18, 0.2f}, {25, 0.5f}, {35, 0.5f}, {40, 0}},
                 4,
                 false},
        LoopCase{"YoyoOddEndsAtTheEnd", 3, LoopType::Yoyo, {{15, 0.5f}, {30, 1}}, 3, false},
        LoopCase{"Incremental",
                 3,
                 LoopType::Incremental,
                 {{5, 0.5f}, {15, 1.5f}, {25, 2.5f}, {30, 3}, {40, 3}},
                 3,
                 false},
        LoopCase{
            "ForeverYoyo", -1, LoopType::Yoyo, {{105, 0.5f}, {114, 0.6f}, {200, 0}}, 20, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- options ---

TEST_F(TweenTest, DelayHoldsTheStartUntilItHasPassed) {
    value = 1;
    FloatTo(3, 1).SetDelay(0.5f).OnStart([this] { trace.push_back("start"); });
    // 0.4 s is still inside the 0.5 s delay, so neither the value nor OnStart may have been
    // touched.
    Step(4);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(trace.empty());
    value = 2;  // the start value is read once the delay is over
    Step(1);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    // Half of the way from the late start value: 2 + (3 - 2) * 0.5 = 2.5. Had the start been read
    // at creation, this would be 2.
    Step(5);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, OnStartMayPrepareTheStartValue) {
    value = 0.7f;
    // OnStart has to run before the getter is read. In the other order the start would be 0.7 and
    // the value at half time 0.85.
    FloatTo(1, 1).OnStart([this] { value = 0; });
    Step(5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, FromValuesAreAppliedAtOnce) {
    value = 5;
    // The write happens inside From itself, before any frame is stepped; otherwise the old value
    // of 5 would show until the next tween phase.
    FloatTo(10, 1).From(0.0f);
    EXPECT_FLOAT_EQ(value, 0);
    Step(5);
    EXPECT_NEAR(value, 5, 1e-4f);

    float other = 5;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .From();  // from the end back to the current value
    EXPECT_FLOAT_EQ(other, 10);
    Step(10);
    EXPECT_FLOAT_EQ(other, 5);

    Vector3 scale{1, 1, 1};
    Tweens::To([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3{2, 2, 2}, 1.0f)
        .From(Vector3{1, 2, 3}, true);  // relative: the current value plus it
    // Each component is offset from the current scale: 1 + 1, 1 + 2 and 1 + 3. No step is needed
    // to see it.
    EXPECT_EQ(scale, (Vector3{2, 3, 4}));
}

TEST_F(TweenTest, RelativeEndsAreAddedToTheStart) {
    value = 3;
    // The end is an offset here: 3 + (-2) = 1. Taken as an absolute end it would finish at -2.
    FloatTo(-2, 1).SetRelative();
    Step(10);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, SpeedBasedDurationsComeFromTheDistance) {
    Vector2 pos{0, 0};
    // With SetSpeedBased the last argument is a speed, not a time. The distance is the length of
    // (6, 8), which is 10.
    Tween t = Tweens::To([&] { return pos; }, [&](Vector2 v) { pos = v; }, Vector2{6, 8}, 5.0f)
                  .SetEase(Ease::Linear)
                  .SetSpeedBased();
    Step(10);  // 10 units at 5 a second: 2 s
    EXPECT_NEAR(pos.x, 3, 1e-4f);
    EXPECT_NEAR(pos.y, 4, 1e-4f);
    // Asked after the tween has started, the duration is the derived 10 / 5 = 2 s and not the 5
    // that was passed in.
    EXPECT_NEAR(t.Duration(), 2, 1e-4f);
    Step(10);
    EXPECT_EQ(pos, (Vector2{6, 8}));
}

TEST_F(TweenTest, SnappingWritesWholeNumbers) {
    Vector2 size{0, 0};
    Tweens::To([&] { return size; }, [&](Vector2 v) { size = v; }, Vector2{10, 3}, 1.0f)
        .SetEase(Ease::Linear)
        .SetSnapping();
    // Checked on every frame because the end point is whole anyway. Without snapping, y would be
    // 0.3 after the first frame.
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_EQ(size.x, std::round(size.x));
        EXPECT_EQ(size.y, std::round(size.y));
    }
    EXPECT_EQ(size, (Vector2{10, 3}));
}

TEST_F(TweenTest, ColoursTweenEveryChannel) {
    Color c = Color::Clear();
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 1}, 1.0f)
        .SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ScaledTweensStallAtTimeScaleZeroAndUnscaledOnesRun) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    // Set after both tweens exist, so the scale has to be applied as frames pass and not when a
    // tween is made.
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Time::SetTimeScale(2);
    // One frame of 0.1 s at scale 2 is 0.2 s for the scaled tween, which starts moving only now,
    // and 0.1 s for the unscaled one, taking it from 0.5 to 0.6.
    Step(1);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-4f);
}

TEST_F(TweenTest, LaterTweensWinWhenTwoWriteOneValueInAFrame) {
    // Both start from 0 whatever the other wrote first.
    Tweens::To([] { return 0.0f; }, [this](float v) { value = v; }, -10.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([] { return 0.0f; }, [this](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear);
    // At half time the tweens write -5 and then 5. Reading 5 shows that the later write stands and
    // that the two are not blended.
    Step(5);
    EXPECT_NEAR(value, 5, 1e-4f);
}

// --- rotations ---

struct RotationCase {
    const char* name;
    float start;
    float end;
    RotateMode mode;
    bool relative;
    // Angles are compared as localRotation reports them, unwrapped, so 370 and 10 are different
    // results.
    float expectedEnd;
    float midway;  // after half the time
};

class TweenRotations : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotations, TakeTheWayTheirModeAsks) {
    const RotationCase& c = GetParam();
    GameObject* go = GameObject::Create("arm");
    go->transform()->SetLocalRotation(c.start);
    TweenLocalRotation(go->transform(), c.end, 1, c.mode)
        .SetEase(Ease::Linear)
        .SetRelative(c.relative);
    Step(5);
    EXPECT_NEAR(go->transform()->localRotation(), c.midway, 1e-3f) << c.name;
    Step(5);
    EXPECT_NEAR(go->transform()->localRotation(), c.expectedEnd, 1e-3f) << c.name;
}

// Fast takes the shorter way: 350 to 10 is +20, ending at 370, and 10 to 350 is -20, ending at
// -10. FastBeyond360 keeps whole turns, so -1800 is five of them. The start of -700 counts as 20
// (-700 + 720), which puts the midpoint on the way to 0 at 10. A relative turn is not shortened
// even in Fast mode: 100 - 540 = -440, passing 100 - 270 = -170.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenRotations,
    ::testing::Values(
        RotationCase{"Beyond360ForwardThrough360", 350, 370, RotateMode::FastBeyond360, false, 370,
                     360},
        RotationCase{"FastForwardOverZero", 350, 10, RotateMode::Fast, false, 370, 360},
        RotationCase{"FastBackwardOverZero", 10, 350, RotateMode::Fast, false, -10, 0},
        RotationCase{"FastIgnoresWholeTurns", 0, 720, RotateMode::Fast, false, 0, 0},
        RotationCase{"Beyond360FiveTurnsClockwise", 0, -1800, RotateMode::FastBeyond360, false,
                     -1800, -900},
        // An unwrapped angle counts from where it reads on screen.
        RotationCase{"Beyond360FromAnUnwrappedAngle", -700, 0, RotateMode::FastBeyond360, false, 0,
                     10},
        RotationCase{"RelativeTurnsByTheAmount", 100, -540, RotateMode::Fast, true, -440, -170}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, Beyond360PassesEveryAngleBetweenOnTheWay) {
    GameObject* go = GameObject::Create("wheel");
    go->transform()->SetLocalRotation(350);
    TweenLocalRotation(go->transform(), 370, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    float last = 350;
    for (int i = 0; i < 10; ++i) {
        Step();
        float now = go->transform()->localRotation();
        // The angle should grow by 2 degrees a frame. A reading that wrapped to 0 at 360 would
        // drop below the last one and fail here.
        EXPECT_GT(now, last);
        last = now;
    }
    EXPECT_NEAR(last, 370, 1e-3f);
}

TEST_F(TweenTest, SpeedBasedRotationAndIncrementalSpin) {
    GameObject* arm = GameObject::Create("arm");
    // 180 is degrees per second here, so the full turn of 360 takes 2 s.
    TweenLocalRotation(arm->transform(), -360, 180, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetSpeedBased();
    GameObject* spinner = GameObject::Create("spinner");
    TweenLocalRotation(spinner->transform(), -60, 1)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetLoops(-1, LoopType::Incremental);
    Step(10);
    EXPECT_NEAR(arm->transform()->localRotation(), -180, 1e-3f);
    EXPECT_NEAR(spinner->transform()->localRotation(), -60, 1e-3f);
    // Now 3.5 s in: the arm stopped at -360 after 2 s, while the spinner adds -60 per cycle
    // without returning, giving 3.5 * -60 = -210.
    Step(25);
    EXPECT_NEAR(arm->transform()->localRotation(), -360, 1e-3f);
    EXPECT_NEAR(spinner->transform()->localRotation(), -210, 1e-3f);
}

// --- punch and shake ---

TEST_F(TweenTest, PunchSwingsPastTheStartAndEndsOnIt) {
    tw.SetFixedDelta(1.0f / 60.0f);
    GameObject* go = GameObject::Create("button");
    // Elasticity above 1 is taken as 1: each swing goes as far past the start.
    TweenPunchScale(go->transform(), Vector3{0.1f, 0.1f, 0.1f}, 0.5f, 5, 2);
    // The extremes are gathered over all 30 frames, which cover the 0.5 s. A peak may fall between
    // two frames, so the checks below accept 1.09 for a peak of 1.1 and 0.93 for a low of 0.92.
    float high = 1, low = 1;
    for (int i = 0; i < 30; ++i) {
        Step();
        high = std::max(high, go->transform()->localScale().x);
        low = std::min(low, go->transform()->localScale().x);
    }
    EXPECT_GT(high, 1.09f);
    EXPECT_LE(high, 1.1f + 1e-5f);
    EXPECT_LT(low, 0.93f);
    EXPECT_GE(low, 0.92f - 1e-5f);
    // Compared exactly, so that repeated punches can't leave a small drift in the scale.
    EXPECT_EQ(go->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndComesBack) {
    tw.SetFixedDelta(1.0f / 60.0f);
    GameObject* cam = GameObject::Create("camera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    TweenShakePosition(cam->transform(), 0.3f, 0.3f, 25, 90, false, true);
    // Guards against a shake that writes nothing, which would pass all the range checks below.
    bool moved = false;
    // 18 frames of 1/60 s are the whole 0.3 s, so the last one must land on the start position.
    for (int i = 0; i < 18; ++i) {
        Step();
        Vector3 p = cam->transform()->localPosition();
        EXPECT_LE(std::fabs(p.x), 0.3f + 1e-5f);
        EXPECT_LE(std::fabs(p.y), 0.3f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, -10);
        moved = moved || p.x != 0 || p.y != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(cam->transform()->localPosition(), (Vector3{0, 0, -10}));
}

TEST_F(TweenTest, ShakePathsFadeOutAndSnap) {
    auto path = Tweens::ShakePath(1, Vector3{10, 10, 0}, 10, 90, true);
    ASSERT_EQ(path.size(), 12u);  // start, ten jolts, back to the start
    // Compares each jolt with the one before it. The loop begins at 2 because the first jolt
    // follows the start point, which has no length to shrink from, and it leaves out the closing
    // return to the start.
    for (std::size_t i = 2; i + 1 < path.size(); ++i)
        EXPECT_LE(path[i].Length(2), path[i - 1].Length(2) + 1e-4f);
    EXPECT_EQ(path.back().Length(3), 0);

    GameObject* go = GameObject::Create("piece");
    // The whole-number check needs the snapping flag, the first of the two booleans. Five frames
    // of 0.1 s cover the 0.5 s.
    TweenShakePosition(go->transform(), 0.5f, 40, 10, 90, true, false);
    for (int i = 0; i < 5; ++i) {
        Step();
        Vector3 p = go->transform()->localPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

// --- control ---

struct EndCase {
    const char* name;
    // A plain function pointer, so the case lambdas can't capture. They get the handle as an
    // argument, and those working by id ignore it and rely on the id 7 set in the test.
    void (*end)(const Tween&);
    float value;  // of a tween 0 -> 10 over 1 s ended at 0.3 s
    std::vector<std::string> trace;
};

class TweenEnds : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnds, CompleteFiresOnCompleteAndKillDoesNot) {
    const EndCase& c = GetParam();
    Tween t = Traced(FloatTo(10, 1)).SetId(7);
    Step(3);
    c.end(t);
    EXPECT_FALSE(t.IsActive()) << c.name;
    // More frames after the end show that a killed tween no longer writes: its value must stay at
    // 3.
    Step(3);
    EXPECT_NEAR(value, c.value, 1e-4f) << c.name;
    EXPECT_EQ(trace, c.trace) << c.name;
}

// Completing jumps to 10 and fires the step and complete callbacks before the kill. A plain kill
// leaves the value reached at 0.3 s and fires only the kill callback. Both hold whether the call
// goes through the handle or the id.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenEnds,
    ::testing::Values(EndCase{"Complete",
                              [](const Tween& t) { t.Complete(); },
                              10,
                              {"start", "step", "complete", "kill"}},
                      EndCase{"KillCompleting",
                              [](const Tween& t) { t.Kill(true); },
                              10,
                              {"start", "step", "complete", "kill"}},
                      EndCase{"Kill", [](const Tween& t) { t.Kill(); }, 3, {"start", "kill"}},
                      EndCase{
                          "KillById", [](const Tween&) { Tweens::Kill(7); }, 3, {"start", "kill"}},
                      EndCase{"CompleteById",
                              [](const Tween&) { Tweens::Complete(7); },
                              10,
                              {"start", "step", "complete", "kill"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompletingForeverLoopsFinishesTheCycleInProgress) {
    Tween pulse = FloatTo(1, 1).SetLoops(-1, LoopType::Yoyo);
    // 1.3 s is 0.3 into the second cycle, which runs from 1 back to 0, so completing ends at 0.
    // Completed during the first cycle it would end at 1.
    Step(13);  // on the way back
    pulse.Complete();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, PauseRestartAndRewind) {
    // Without this the tween would be killed on completing, and the later Restart and Rewind would
    // find nothing to act on.
    Tween t = FloatTo(10, 1).SetAutoKill(false);
    Step(3);
    t.Pause();
    Step(3);
    EXPECT_NEAR(value, 3, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The three paused frames don't count: 0.3 s before the pause and 0.7 s now make up the full
    // second.
    Step(7);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept for a restart
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Step(5);
    EXPECT_NEAR(value, 5, 1e-4f);
    // Rewind also goes back to the start at once but, unlike Restart, leaves the tween paused, so
    // the frames after it change nothing.
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    Step(5);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, KillsByIdTargetAndAll) {
    GameObject* board = GameObject::Create("board");
    GameObject* visual = GameObject::Create("visual");
    struct Plain {
    } service;
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    // Capturing the reference parameter by reference binds to the caller's variable, so the
    // lambdas stay valid after make returns, as long as a to e live.
    auto make = [](float& v) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    };
    make(a).SetId(3);
    make(b).SetId("pIcon");
    make(c).SetId(board);
    make(d).SetTarget(visual->transform());
    make(e).SetId(&service);

    EXPECT_TRUE(Tweens::IsTweening("pIcon"));
    // Ids match whole, not by prefix.
    EXPECT_FALSE(Tweens::IsTweening("pIcon2"));
    EXPECT_FALSE(Tweens::IsTweening(4));
    EXPECT_EQ(Tweens::Kill(3), 1);
    // The id was set from a literal and is matched here from a std::string, so text ids compare by
    // content.
    EXPECT_EQ(Tweens::Kill(std::string("pIcon")), 1);
    EXPECT_EQ(Tweens::Kill(board), 1);
    EXPECT_EQ(Tweens::Kill(visual->transform()), 0);  // its target, not its id
    EXPECT_EQ(Tweens::KillTarget(*visual->transform()), 1);
    EXPECT_EQ(Tweens::Kill(&service), 1);
    EXPECT_EQ(Tweens::Kill(3), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    make(a);
    make(b).SetId(1);
    EXPECT_EQ(Tweens::KillAll(), 2);
    Step(5);
    // None of the tweens ran a frame before being killed, so nothing was written. They only move
    // from 0 up to 1, so a zero sum means that each one is still zero.
    EXPECT_FLOAT_EQ(a + b + c + d + e, 0);
}

TEST_F(TweenTest, PausePlayAndRestartById) {
    FloatTo(10, 1).SetId("bar");
    Step(2);
    EXPECT_EQ(Tweens::Pause("bar"), 1);
    // The flag limits the question to playing tweens. Paused, the tween is not counted with it but
    // is still found without it.
    EXPECT_FALSE(Tweens::IsTweening("bar", true));
    EXPECT_TRUE(Tweens::IsTweening("bar"));
    Step(2);
    EXPECT_NEAR(value, 2, 1e-4f);
    EXPECT_EQ(Tweens::Play("bar"), 1);
    EXPECT_EQ(Tweens::Restart("bar"), 1);
    // One frame from the start gives 1. Had Restart only resumed the tween, it would read 3.
    Step(1);
    EXPECT_NEAR(value, 1, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensWhileTheyRun) {
    // Declared before it is assigned so that the callback can capture it by reference and kill the
    // tween it is running in.
    Tween first;
    first = FloatTo(10, 1).OnUpdate([&] {
        if (value >= 3) {
            first.Kill();
            // Relative to the 3 reached so far, hence the end at 103. The kill just before means
            // this callback doesn't run again, so only one new tween is made.
            FloatTo(100, 1).SetRelative();
        }
    });
    Step(3);
    EXPECT_NEAR(value, 3, 1e-4f);
    EXPECT_FALSE(first.IsActive());
    Step(10);  // the new one starts in the next frame
    EXPECT_NEAR(value, 103, 1e-3f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    // Throws on both of its frames, yet the tween must still reach its end, and the one created
    // after it must still be advanced in the same frames.
    FloatTo(1, 0.2f).OnUpdate([] { throw std::runtime_error("boom"); });
    float other = 0;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_TRUE(tw.LogContains("boom", LogLevel::Error));
}

TEST_F(TweenTest, CapacityGrowsWhenItRunsOut) {
    // Room for two tweens, so the five made below must force it to grow while all of them stay
    // alive.
    Tweens::SetCapacity(2, 1);
    for (int i = 0; i < 5; ++i)
        FloatTo(1, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 5);
    EXPECT_GE(world().Service<TweenManager>().TweenCapacity(), 5);
    EXPECT_TRUE(tw.LogContains("capacity raised", LogLevel::Info));
}

TEST_F(TweenTest, HandlesOfFinishedTweensAreInert) {
    Tween t = FloatTo(1, 0.1f);
    // One frame is the whole duration, so the tween completes and is killed here, leaving the
    // handle stale.
    Step();
    EXPECT_FALSE(t.IsActive());
    // The slot is reused by the next tween; the old handle still names nothing.
    Tween next = FloatTo(5, 1).SetId(9);
    // Calls through the stale handle must not reach the new tween: it stays active and keeps the
    // id 9.
    t.Kill();
    t.SetId(1).SetLoops(3);
    EXPECT_TRUE(next.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(9));
    // A handle that was never given a tween reports inactive, and killing it does nothing.
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();
}

}  // namespace
}  // namespace platform

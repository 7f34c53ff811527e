/*
 * Checks how sequences lay out, play, loop, ease and end the tweens and callbacks placed in them.
 * The fixture builds parts that write to values and append to trace; a test advances the world
 * with Step() and compares the animated values or the logged frames with what the timeline
 * predicts. A frame lasts 0.1 s, so frame n stands for n tenths of a second since the test began.
 * The last tests cover the building rules: a started sequence takes no more items, and a nested
 * tween obeys its sequence.
 */
#include "platform/tween/sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/testing/test_world.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

class SequenceTest : public testing::WorldTest {
  protected:
    void SetUp() override { tw.SetFixedDelta(0.1f); }

    // A linear tween 0 -> 1 of its own value, logging "name start@frame" and
    // "name complete@frame".
    Tween Part(const std::string& name, float duration) {
        // operator[] creates the value at 0, so a part starts from 0 and can be read before it has
        // played.
        float* v = &values[name];
        // Linear easing makes the expected values plain fractions of the duration: 0.3 s into a
        // 0.5 s part reads 0.6.
        return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Mark(name + " start"); })
            .OnComplete([this, name] { Mark(name + " complete"); });
    }
    TweenCallback Marker(const std::string& name) {
        return [this, name] { Mark(name); };
    }
    void Mark(const std::string& what) {
        trace.push_back(what + "@" + std::to_string(Time::frameCount()));
    }

    // Part() keeps pointers into this map. They stay valid as more names are added because
    // std::map does not move its elements; a container that does would leave them dangling.
    std::map<std::string, float> values;
    std::vector<std::string> trace;
};

TEST_F(SequenceTest, TimingFollowsAppendJoinInsertAndIntervals) {
    // PrependInterval moves the items added so far by 1 s, so a runs from 1 s to 2 s and logs
    // frames 10 and 20. The early callback is inserted after that shift and keeps its 0.5 s, frame
    // 5. The length is 1 + 0.5 + 1 for the appended items plus the 1 s in front: 3.5 s.
    Sequence s = Tweens::NewSequence()
                     .Append(Part("a", 1))   // 0 - 1
                     .Join(Part("b", 0.5f))  // 0 - 0.5, with a
                     .AppendInterval(0.5f)   // 1 - 1.5
                     .AppendCallback(Marker("cb"))
                     .Append(Part("c", 1))           // 1.5 - 2.5
                     .Insert(0.2f, Part("d", 0.3f))  // 0.2 - 0.5
                     .Join(Part("e", 0.1f))          // with d
                     .PrependInterval(1)             // everything one second later
                     .InsertCallback(0.5f, Marker("early"))
                     .OnComplete(Marker("sequence complete"));
    EXPECT_NEAR(s.Duration(), 3.5f, 1e-5f);
    // Five frames more than the 35 needed, so an item that fired again after the end would show in
    // the trace.
    Step(40);
    const std::vector<std::string> expected = {
        "early@5",       "a start@10",    "b start@10",          "d start@12",    "e start@12",
        "e complete@13", "b complete@15", "d complete@15",       "a complete@20", "cb@25",
        "c start@25",    "c complete@35", "sequence complete@35"};
    EXPECT_EQ(trace, expected);
    for (auto& [name, v] : values)
        EXPECT_FLOAT_EQ(v, 1) << name;
}

TEST_F(SequenceTest, PrependPutsATweenFirst) {
    // Prepending moves b from 0 to 0.5 s, so its start shares frame 5 with the end of a, in that
    // order.
    Sequence s = Tweens::NewSequence().Append(Part("b", 1)).Prepend(Part("a", 0.5f));
    EXPECT_NEAR(s.Duration(), 1.5f, 1e-5f);
    Step(5);
    EXPECT_FLOAT_EQ(values["a"], 1);
    EXPECT_NEAR(values["b"], 0, 1e-4f);
    Step(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"a start@1", "a complete@5", "b start@5",
                                               "b complete@15"}));
}

TEST_F(SequenceTest, NestedSequencesPlayInTheirPlace) {
    Sequence inner = Tweens::NewSequence().Append(Part("a", 0.5f)).Append(Part("b", 0.5f));
    // The delay is not counted in Duration(), which is 1 + 1 = 2 s, but it does put off the
    // frames: 12 frames are 1.2 s, less 0.2 s of delay, which is exactly where inner ends and c
    // begins.
    Sequence outer = Tweens::NewSequence().Append(inner).Append(Part("c", 1)).SetDelay(0.2f);
    EXPECT_NEAR(outer.Duration(), 2, 1e-5f);
    Step(12);
    EXPECT_FLOAT_EQ(values["b"], 1);
    EXPECT_NEAR(values["c"], 0, 1e-4f);
    Step(10);
    EXPECT_FLOAT_EQ(values["c"], 1);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindTheNestedTweensAndRerunCallbacks) {
    int calls = 0, steps = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Part("a", 1))
                     .AppendCallback([&] { ++calls; })
                     .SetLoops(3)
                     .OnStepComplete([&] { ++steps; });
    Step(9);
    EXPECT_NEAR(values["a"], 0.9f, 1e-4f);
    EXPECT_EQ(calls, 0);
    // Now at 1.5 s: one full cycle and half of the second, so a reads 0.5 again and the callback
    // has run once.
    Step(6);
    EXPECT_NEAR(values["a"], 0.5f, 1e-4f);
    EXPECT_EQ(calls, 1);
    Step(15);
    EXPECT_FLOAT_EQ(values["a"], 1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBack) {
    Tweens::NewSequence()
        .Append(Part("a", 0.5f))
        .Append(Part("b", 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    // 1.7 s of the 2 s there and back leave the timeline at 2 - 1.7 = 0.3 s, where a is 0.3 / 0.5
    // = 0.6.
    Step(17);  // 0.7 s into the way back: b is undone, a is on its way back
    EXPECT_NEAR(values["b"], 0, 1e-4f);
    EXPECT_NEAR(values["a"], 0.6f, 1e-4f);
    Step(3);
    EXPECT_NEAR(values["a"], 0, 1e-4f);
}

TEST_F(SequenceTest, AnEaseOnTheWholeSequenceShapesItsTime) {
    // The ease bends the time of the whole 1 s while the parts stay linear within it. At 0.5 s
    // InQuad gives 0.25, halfway through a; at 0.8 s it gives 0.64, so b is at (0.64 - 0.5) / 0.5
    // = 0.28.
    Tweens::NewSequence().Append(Part("a", 0.5f)).Append(Part("b", 0.5f)).SetEase(Ease::InQuad);
    Step(5);  // eased time 0.25
    EXPECT_NEAR(values["a"], 0.5f, 1e-4f);
    EXPECT_NEAR(values["b"], 0, 1e-4f);
    Step(3);  // eased time 0.64
    EXPECT_NEAR(values["b"], 0.28f, 1e-4f);
}

// One way to end a sequence half a second in: the flag for Kill(), then the trace and the final
// values of a and b it must leave.
struct SequenceEnd {
    const char* name;
    bool complete;
    std::vector<std::string> trace;
    float a, b;
};

class SequenceEnds : public SequenceTest, public ::testing::WithParamInterface<SequenceEnd> {};

TEST_P(SequenceEnds, KillingRunsWhatIsLeftOnlyWhenCompleting) {
    const SequenceEnd& c = GetParam();
    Sequence s = Tweens::NewSequence()
                     .Append(Part("a", 1))
                     .AppendCallback(Marker("cb"))
                     .Append(Part("b", 1))
                     .OnComplete(Marker("done"))
                     .OnKill(Marker("killed"));
    Step(5);
    s.Kill(c.complete);
    // As long as the whole 2 s sequence, so one that went on playing after the kill would change
    // the trace or the values.
    Step(20);
    EXPECT_EQ(trace, c.trace) << c.name;
    EXPECT_NEAR(values["a"], c.a, 1e-4f) << c.name;
    EXPECT_NEAR(values["b"], c.b, 1e-4f) << c.name;
}

// Completing runs the rest inside the Kill() call, so it is all logged at frame 5 in timeline
// order, with done before killed. The plain kill leaves a at 0.5 and b unstarted. The names become
// test name suffixes, so GoogleTest needs them unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceEnds,
    ::testing::Values(SequenceEnd{"Kill", false, {"a start@1", "killed@5"}, 0.5f, 0},
                      SequenceEnd{"KillCompleting",
                                  true,
                                  {"a start@1", "a complete@5", "cb@5", "b start@5", "b complete@5",
                                   "done@5", "killed@5"},
                                  1,
                                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, CompletingAForeverPulseLeavesItAtRest) {
    // Wait, pulse up and back twice, wait: repeated for ever.
    Sequence pulse = Tweens::NewSequence()
                         .AppendInterval(0.2f)
                         .Append(Part("dot", 0.1f).SetLoops(4, LoopType::Yoyo))
                         .AppendInterval(0.1f)
                         .SetLoops(-1);
    Step(3 + 7 * 4);  // four cycles of 0.7 s and the first pulse up of the next
    EXPECT_NEAR(values["dot"], 1, 1e-4f);
    // With no last loop to jump to, completing finishes the cycle in hand. Four yoyo loops bring
    // the dot back to 0; an odd number would leave it at 1.
    pulse.Kill(true);
    EXPECT_FLOAT_EQ(values["dot"], 0);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, AStartedSequenceTakesNoMoreItems) {
    Sequence s = Tweens::NewSequence().Append(Part("a", 1));
    Step();
    // The refused append leaves the sequence at 1 s and late as a tween of its own, which the five
    // frames below carry through its 0.5 s.
    Tween late = Part("late", 0.5f);
    s.Append(late);
    EXPECT_TRUE(tw.LogContains("once it has started", LogLevel::Error));
    Step(5);
    EXPECT_FLOAT_EQ(values["late"], 1);  // it ran on its own
    EXPECT_NEAR(s.Duration(), 1, 1e-5f);
}

TEST_F(SequenceTest, NestedTweensAreControlledThroughTheirSequence) {
    Tween a = Part("a", 1).SetId("a");
    Sequence s = Tweens::NewSequence().Append(a);
    // Neither call takes effect: a still plays its single 1 s loop and ends with the sequence
    // after ten frames. The warning checked here is the one for Kill(); SetLoops() logs a
    // different text.
    a.Kill();
    a.SetLoops(5);
    EXPECT_TRUE(tw.LogContains("controlled through its sequence", LogLevel::Warning));
    EXPECT_EQ(Tweens::Kill("a"), 0);  // only tweens outside sequences match
    Step(10);
    EXPECT_FLOAT_EQ(values["a"], 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(a.IsActive());  // it went with its sequence

    // A tween cannot sit in two sequences, nor can one that has started join one.
    Tween b = Part("b", 1);
    Tweens::NewSequence().Append(b);
    Tweens::NewSequence().Append(b);
    EXPECT_TRUE(tw.LogContains("already belongs to a sequence", LogLevel::Error));
    Tween c = Part("c", 1);
    // One frame is enough for c to count as started.
    Step();
    Tweens::NewSequence().Append(c);
    EXPECT_TRUE(tw.LogContains("a tween that has started cannot join", LogLevel::Error));
}

}  // namespace
}  // namespace platform

// Kills, completes and checks by id match the id alone; the tweens that merely animate an
// object (its target) are reached through KillTarget.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/testing/test_world.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

// How each tween of the fixture knows `thing`.
enum Kind : unsigned {
    kIdOnly = 1u << 0,          // SetId(thing)
    kTargetOnly = 1u << 1,      // SetTarget(thing)
    kTargetOtherId = 1u << 2,   // SetTarget(thing).SetId("other")
    kBoth = 1u << 3,            // SetId(thing).SetTarget(thing)
    kOtherTarget = 1u << 4,     // SetTarget(other)
    kNested = 1u << 5,          // a sequence holding a tween with thing as target
    kInstanceNumber = 1u << 6,  // SetId(thing's instance id, as a number)
};
constexpr int kTweens = 7;

// Seven tweens 0 -> 1 over 1 s, stopped at 0.3 s, each knowing `thing` differently.
class KillTargetTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        tw.SetFixedDelta(0.1f);
        Make(0).SetId(thing);
        Make(1).SetTarget(thing);
        Make(2).SetTarget(thing).SetId("other");
        Make(3).SetId(thing).SetTarget(thing);
        Make(4).SetTarget(other);
        Sequence seq = Tweens::NewSequence();
        seq.Append(Make(5).SetTarget(thing));
        sequence = seq;
        // An integer that happens to equal the object's instance id is a different id.
        Make(6).SetId(thing->GetInstanceID());
        Step(3);
    }

    Tween Make(int i) {
        Tween t = Tweens::To([this, i] { return values[i]; }, [this, i](float v) { values[i] = v; },
                             1.0f, 1.0f)
                      .SetEase(Ease::Linear);
        handles[i] = t;
        return t;
    }
    bool IsActive(int i) const { return i == 5 ? sequence.IsActive() : handles[i].IsActive(); }

    GameObject* thing = GameObject::Create("thing");
    GameObject* other = GameObject::Create("other");
    std::array<float, kTweens> values{};
    std::array<Tween, kTweens> handles{};
    Sequence sequence;
};

struct MatchCase {
    const char* name;
    std::function<int(GameObject* thing, GameObject* other)> act;
    int count;       // what the call returns
    unsigned ended;  // the tweens it ended
    float endValue;  // where the ended ones stay: 1 when completed, else 0.3
    friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }
};

class KillTargetCases : public KillTargetTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(KillTargetCases, EndOnlyTheTweensTheyName) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(c.act(thing, other), c.count);
    Step(2);
    for (int i = 0; i < kTweens; ++i) {
        const bool ended = (c.ended & (1u << i)) != 0;
        EXPECT_EQ(IsActive(i), !ended) << "tween " << i;
        EXPECT_NEAR(values[i], ended ? c.endValue : 0.5f, 1e-4f) << "tween " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KillTargetCases,
    ::testing::Values(
        MatchCase{"KillById", [](GameObject* t, GameObject*) { return Tweens::Kill(t); }, 2,
                  kIdOnly | kBoth, 0.3f},
        MatchCase{"KillByIdCompleting",
                  [](GameObject* t, GameObject*) { return Tweens::Kill(t, true); }, 2,
                  kIdOnly | kBoth, 1},
        MatchCase{"CompleteById", [](GameObject* t, GameObject*) { return Tweens::Complete(t); }, 2,
                  kIdOnly | kBoth, 1},
        MatchCase{"KillTarget", [](GameObject* t, GameObject*) { return Tweens::KillTarget(*t); },
                  3, kTargetOnly | kTargetOtherId | kBoth, 0.3f},
        MatchCase{"KillTargetCompleting",
                  [](GameObject* t, GameObject*) { return Tweens::KillTarget(*t, true); }, 3,
                  kTargetOnly | kTargetOtherId | kBoth, 1},
        MatchCase{"KillAnotherTarget",
                  [](GameObject*, GameObject* o) { return Tweens::KillTarget(*o); }, 1,
                  kOtherTarget, 0.3f},
        MatchCase{"KillByTheInstanceNumber",
                  [](GameObject* t, GameObject*) { return Tweens::Kill(t->GetInstanceID()); }, 1,
                  kInstanceNumber, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KillTargetTest, IsTweeningByAnObjectSeesOnlyTheTweensItIds) {
    EXPECT_TRUE(Tweens::IsTweening(thing));
    EXPECT_TRUE(Tweens::IsTweening(thing, true));
    ASSERT_EQ(Tweens::Kill(thing), 2);
    // Its target-only tweens still play, and are no longer its by id.
    EXPECT_TRUE(handles[1].IsPlaying());
    EXPECT_FALSE(Tweens::IsTweening(thing));
    EXPECT_FALSE(Tweens::IsTweening(other));
    EXPECT_TRUE(Tweens::IsTweening("other"));
}

TEST_F(KillTargetTest, PausingByIdLeavesTheTargetOnlyTweensPlaying) {
    EXPECT_EQ(Tweens::Pause(thing), 2);
    EXPECT_FALSE(handles[0].IsPlaying());
    EXPECT_FALSE(handles[3].IsPlaying());
    EXPECT_TRUE(handles[1].IsPlaying());
    EXPECT_TRUE(handles[2].IsPlaying());
}

}  // namespace
}  // namespace platform

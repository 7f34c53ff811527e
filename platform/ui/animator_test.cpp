#include "platform/ui/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"
#include "platform/ui/animator_state_behaviour.h"

namespace platform {
namespace {

// Clears the trigger that started a state once the state is left.
class ClearTriggerOnExit : public AnimatorStateBehaviour {
  public:
    explicit ClearTriggerOnExit(std::string trigger) : trigger_(std::move(trigger)) {}
    void OnStateExit(Animator& a, const std::string&) override { a.ResetTrigger(trigger_); }

  private:
    std::string trigger_;
};

// Idle (looping) -> Spin on "Start"; Spin -> Rest at its end; Rest -> Idle half-way
// through once "Shaking" is off.
class AnimatorTest : public testing::WorldTest {
  public:
    void SetUp() override {
        auto* go = GameObject::Create("machine");
        anim = go->AddComponent<Animator>();
        anim->AddState({"Idle", 0.5f, true, nullptr});
        anim->AddState({"Spin", 1.0f, false, [this](float t) { spinProgress = t; }});
        anim->AddState({"Rest", 1.0f, false, nullptr});
        anim->AddParameter("Start", Animator::ParameterType::Trigger);
        anim->AddParameter("Shaking", Animator::ParameterType::Bool);
        anim->AddTransition({"Idle", "Spin", {{"Start"}}});
        anim->AddTransition({"Spin", "Rest", {}});
        anim->AddTransition({"Rest", "Idle", {{"Shaking", false}}, true, 0.5f});
        anim->AddBehaviour("Spin", std::make_shared<ClearTriggerOnExit>("Start"));
        anim->AddEvent("Spin", 1.0f, [this] { ++spinEnds; });
        anim->AddEvent("Idle", 0.0f, [this] { ++idleLoops; });
        anim->OnStateExit()
            .Connect([this](const std::string& s) { exits.push_back(s); })
            .BindTo(*anim);
        Step();
    }
    Animator* anim = nullptr;
    float spinProgress = 0;
    int spinEnds = 0;
    int idleLoops = 0;
    std::vector<std::string> exits;
};

TEST_F(AnimatorTest, RunsStatesThroughTransitionsAndHooks) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    tw.StepSeconds(1.1);  // two more loops of the idle state
    EXPECT_EQ(idleLoops, 3);

    anim->SetTrigger("Start");
    anim->SetBool("Shaking", true);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Spin");
    EXPECT_FALSE(anim->GetTrigger("Start"));  // consumed by the transition
    anim->SetTrigger("Start");                // a second press while spinning
    tw.StepSeconds(0.5);
    EXPECT_NEAR(spinProgress, 0.5f, 0.02f);
    tw.StepSeconds(0.55);
    EXPECT_EQ(anim->currentStateName(), "Rest");
    EXPECT_EQ(spinEnds, 1);
    // The hook on leaving the spin dropped the second press.
    EXPECT_FALSE(anim->GetTrigger("Start"));

    tw.StepSeconds(2);  // still shaking: stays at rest
    EXPECT_EQ(anim->currentStateName(), "Rest");
    anim->SetBool("Shaking", false);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(exits, (std::vector<std::string>{"Idle", "Spin", "Rest"}));
}

TEST_F(AnimatorTest, SpeedParametersAndUnknownNames) {
    anim->SetSpeed(2);
    anim->Play("Spin");
    tw.StepSeconds(0.25);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.04f);
    EXPECT_TRUE(anim->HasParameter("Shaking"));
    EXPECT_FALSE(anim->HasParameter("Missing"));
    anim->SetTrigger("Missing");
    anim->Play("Nowhere");
    EXPECT_EQ(anim->currentStateName(), "Spin");
    EXPECT_TRUE(tw.LogContains("no trigger 'Missing'", LogLevel::Warning));
    EXPECT_TRUE(tw.LogContains("no state 'Nowhere'", LogLevel::Warning));
}

}  // namespace
}  // namespace platform

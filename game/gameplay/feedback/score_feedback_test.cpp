/*
 * Fires score changes on a signal bus and checks what the feedback component writes to its text:
 * the string, the colour of the current mode and the alpha over time. The fixture wires the bus,
 * mode handler, text and component by hand, so no scene is needed. Tests then switch the mode,
 * fire a change and step the test clock, in that order, because the colour is expected to match
 * the mode at the time of the change.
 */
#include "game/gameplay/feedback/score_feedback.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class ScoreFeedbackTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // The signals are declared before the mode handler and the feedback are given the bus.
        bus = std::make_shared<platform::SignalBus>();
        bus->DeclareSignal<ScoreChangedSignal>();
        bus->DeclareSignal<FeverModeStarted>();
        bus->DeclareSignal<FeverModeEnded>();
        modes = std::make_shared<GameModeHandler>(bus, nullptr);
        auto* go = platform::GameObject::Create("Score Feedback");
        text = go->AddComponent<platform::WorldText>();
        feedback = go->AddComponent<ScoreFeedback>();
        feedback->feedbackText = text;
        feedback->SetGameModeHandler(modes);
        feedback->SetSignalBus(bus);
    }
    // Only the difference varies; the other fields stay fixed, so what a test sees change comes
    // from dif or the mode.
    void Score(int dif) { bus->Fire(ScoreChangedSignal{false, 10, dif, 0, false}); }

    std::shared_ptr<platform::SignalBus> bus;
    std::shared_ptr<GameModeHandler> modes;
    platform::WorldText* text = nullptr;
    ScoreFeedback* feedback = nullptr;
};

struct ModeCase {
    const char* name;
    bool fever;
    // One value serves for red and blue alike, as the expected colours are plain white (1) or
    // black (0).
    float rgb;
};

class ScoreFeedbackModeTest : public ScoreFeedbackTest,
                              public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ScoreFeedbackModeTest, ShowsPlusTheDifferenceInTheModesColourThenFades) {
    modes->ToggleFeverMode(GetParam().fever);
    Score(3);
    EXPECT_EQ(text->text(), "+3");
    EXPECT_FLOAT_EQ(text->color().r, GetParam().rgb);
    EXPECT_FLOAT_EQ(text->color().b, GetParam().rgb);
    // The steps add up to 0.28, 0.40 and 0.52 s: just before the fade begins, in its middle, and
    // just after its end.
    tw.StepSeconds(0.28);
    EXPECT_FLOAT_EQ(text->alpha(), 1) << "fully visible for 0.3 s";
    tw.StepSeconds(0.12);
    EXPECT_GT(text->alpha(), 0);
    EXPECT_LT(text->alpha(), 1);
    tw.StepSeconds(0.12);
    EXPECT_FLOAT_EQ(text->alpha(), 0) << "gone at 0.5 s";
}

INSTANTIATE_TEST_SUITE_P(Modes, ScoreFeedbackModeTest,
                         ::testing::Values(ModeCase{"Normal", false, 1},
                                           ModeCase{"Fever", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreFeedbackTest, ANewChangeRestartsTheFadeAndTakesTheNewColour) {
    Score(1);
    tw.StepSeconds(0.4);
    ASSERT_LT(text->alpha(), 1);
    modes->ToggleFeverMode(true);
    Score(2);
    EXPECT_EQ(text->text(), "+2");
    EXPECT_FLOAT_EQ(text->alpha(), 1);
    EXPECT_FLOAT_EQ(text->color().r, 0);
    // The first fade would have ended 0.1 s after the second change, so full alpha at 0.28 s shows
    // that it was stopped.
    tw.StepSeconds(0.28);
    EXPECT_FLOAT_EQ(text->alpha(), 1) << "the first fade no longer runs";
}

TEST_F(ScoreFeedbackTest, NoDifferenceAndADisabledFeedbackShowNothing) {
    text->SetText("");
    Score(0);
    EXPECT_EQ(text->text(), "");
    feedback->SetEnabled(false);
    Score(4);
    EXPECT_EQ(text->text(), "");
    // The same change now shows, so the silence before came from the disabled state and not from
    // the value 4.
    feedback->SetEnabled(true);
    Score(4);
    EXPECT_EQ(text->text(), "+4");
}

}  // namespace
}  // namespace game

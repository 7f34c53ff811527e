// The level canvas: the level's header hint 0.1 s after set-up, each stage's hint in
// turn, nothing for empty texts, and the fade-out of the canvas when the run ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/game_state/run_services_fixture.h"
#include "game/gameplay/level_canvas/level_canvas_handler.h"
#include "game/gameplay/levels/default_mini_game.h"
#include "game/gameplay/levels/default_mini_game_handler.h"
#include "game/ui/tutorial/header_text_tutorial_position.h"
#include "game/ui/tutorial/text_tutorial.h"
#include "game/ui/tutorial/tutorial_service.h"
#include "game/ui/tutorial/tutorial_view.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

// Builds a real level handler with stages, a level canvas and the tutorial service, so the hints
// are driven by actual level events.
class LevelCanvasTest : public testing::RunServicesTest {
  protected:
    // A level with the header text and one stage per entry of `stageHeaders`.
    void BuildLevel(const std::string& header, std::vector<std::string> stageHeaders) {
        auto setup = Setup(1);
        LevelBase& level = *setup->poolSet->levels[0];
        level.headerText = header;
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < stageHeaders.size(); ++i) {
            auto stage = std::make_shared<DefaultMiniGame>();
            stage->miniGameID = "stage" + std::to_string(i);
            stage->headerText = stageHeaders[i];
            level.miniGames.push_back(stage);
            // The same ids go to the scene's stage handlers below, which is how each handler is
            // paired with its stage.
            ids.push_back(stage->miniGameID);
        }
        world().BeginConstruction();
        // The tutorial service has to exist before the level's hint is due; without it the handler
        // only logs a warning.
        platform::GameObject* hints = scene_view::ScreenCanvas("Hints", 20);
        hints->AddComponent<TutorialService>()->handTutorialPrefabs = TutorialView::All();
        world().EndConstruction();
        Build(setup, [&](platform::GameObject* go) {
            handler = go->AddComponent<testing::TracingLevelHandler>();
            for (const std::string& id : ids) {
                auto* child = platform::GameObject::Create(id, go->transform());
                stages.push_back(child->AddComponent<DefaultMiniGameHandler>());
                stages.back()->miniGameID = id;
            }
            // The group sits on the canvas object itself and the marker beneath it, because
            // Initialize looks for them in exactly those places.
            platform::GameObject* canvas =
                scene_view::ScreenCanvas("LevelCanvas", 11, go->transform());
            group = canvas->AddComponent<platform::CanvasGroup>();
            scene_view::Element("Marker", canvas->transform(), {0, -470}, {10, 10})
                ->gameObject()
                ->AddComponent<HeaderTextTutorialPosition>();
            levelCanvas = canvas->AddComponent<LevelCanvasHandler>();
        });
    }

    // The texts of the live header hints that are shown or showing.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (HeaderTextTutorial* hint : platform::FindObjectsOfType<HeaderTextTutorial>())
            if (!hint->IsDisappearing() && (hint->IsVisible() || hint->IsAppearing()))
                out.push_back(hint->Text());
        return out;
    }
    // Counts every live hint, including those leaving, to show whether one was created at all.
    int Made() {
        return static_cast<int>(platform::FindObjectsOfType<HeaderTextTutorial>().size());
    }

    // In the order of stageHeaders, so stages[0] is the first stage played.
    std::vector<DefaultMiniGameHandler*> stages;
    platform::CanvasGroup* group = nullptr;
    LevelCanvasHandler* levelCanvas = nullptr;
};

// Empty header texts must not create a hint, and the canvas must go on blocking input until its
// fade is over.
TEST_F(LevelCanvasTest, NoHeaderShowsNothingAndTheCanvasFadesOutAtTheEnd) {
    BuildLevel("", {});
    tw.StepSeconds(0.5);
    EXPECT_EQ(Made(), 0);
    game->StartGame();
    Step();
    handler->CompleteLevel(true);
    Step();
    // The fade takes 0.25 s, so 0.12 s is about halfway; the next 0.2 s brings it to 0.32 s, past
    // the end.
    tw.StepSeconds(0.12);
    EXPECT_GT(group->alpha(), 0.05f) << "still fading";
    EXPECT_TRUE(group->blocksRaycasts());
    tw.StepSeconds(0.2);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts()) << "no longer in the way";
    EXPECT_FALSE(group->interactable());
    EXPECT_EQ(Made(), 0);
}

// Follows the hint from the level's text to the first stage's, and then to a stage without text,
// where the old hint must still leave.
TEST_F(LevelCanvasTest, TheLevelsHintThenEachStagesInTurn) {
    BuildLevel("Tap the arcs", {"Faster now", ""});
    // The level's hint is due after 0.1 s, so nothing exists yet, and 0.12 s is just enough for it
    // to begin.
    EXPECT_EQ(Made(), 0) << "not at once";
    tw.StepSeconds(0.12);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Tap the arcs"});
    HeaderTextTutorial* first = levelCanvas->HeaderText();
    ASSERT_TRUE(first);

    // Starting the game starts the first stage, whose event hides the level's hint before showing
    // its own.
    game->StartGame();
    Step();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Faster now"}) << "A gives way to B";
    EXPECT_TRUE(first->IsDisappearing() || !first->IsVisible());

    stages[0]->CompleteMiniGame(false);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(Shown().empty()) << "B leaves; the empty text shows nothing";
    // Two texts were not empty, so two hints at most were ever made. The count may be lower, as
    // hints that have left need not still exist.
    EXPECT_LE(Made(), 2);

    // This was the last stage, so finishing it completes the level as well.
    stages[1]->CompleteMiniGame(false);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(handler->IsComplete());
}

TEST_F(LevelCanvasTest, WithoutAMarkerNoHintIsShown) {
    BuildLevel("Tap the arcs", {});
    // Removed at once and not at the end of the frame, so that the Initialize below already
    // searches without a marker.
    platform::DestroyImmediate(
        platform::FindObjectOfType<HeaderTextTutorialPosition>()->gameObject());
    levelCanvas->Initialize(handler);
    // Twice the header delay, so the delayed call has run and given up for lack of a position.
    tw.StepSeconds(0.2);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace game

/*
 * Drives the tracker through simulated engine events and counts the calls its signals make. SetUp
 * runs the two static start-up hooks by hand in the engine's order, registration first and then
 * creation, so each test begins with a live tracker. The quit tests combine the three ways to
 * quit; the others cover pausing, scene loads and a second registration.
 */
#include "game/foundation/app/application_tracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/scene_manager.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class ApplicationTrackerTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        ApplicationTracker::OnSubsystemRegistration();
        ApplicationTracker::OnBeforeSceneLoad();
    }
};

// The three routes by which the tracker can learn that the game is ending.
enum class QuitPath { EngineQuitting, StoppedRunning, TrackerDestroyed };

TEST_F(ApplicationTrackerTest, OnQuitSubscribersAreCalledOnceWhicheverPathsComeUp) {
    struct Case {
        const char* name;
        std::vector<QuitPath> paths;
    };
    // Each list is played in order on one subscription, so the cases show both that the first
    // route raises the signal and that the later ones add nothing.
    const Case cases[] = {
        {"quitting notification, then destruction",
         {QuitPath::EngineQuitting, QuitPath::TrackerDestroyed}},
        {"destruction, then quitting notification",
         {QuitPath::TrackerDestroyed, QuitPath::EngineQuitting}},
        {"stopped running, quitting, destruction",
         {QuitPath::StoppedRunning, QuitPath::EngineQuitting, QuitPath::TrackerDestroyed}},
        {"destruction alone", {QuitPath::TrackerDestroyed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart replaces the world that SetUp prepared, and with it the tracker, so both
        // hooks have to run again before the case can begin.
        tw.Restart();
        ApplicationTracker::OnSubsystemRegistration();
        ApplicationTracker::OnBeforeSceneLoad();
        Step();
        int calls = 0;
        platform::Connection quit = ApplicationTracker::OnQuit().Connect([&calls] { ++calls; });
        EXPECT_FALSE(ApplicationTracker::IsQuitting());
        for (QuitPath path : c.paths) {
            switch (path) {
                case QuitPath::EngineQuitting:
                    world().SendApplicationQuit();
                    break;
                case QuitPath::StoppedRunning:
                    platform::Application::State().isPlaying = false;
                    // The stop is found by polling in Update, so a frame has to pass before the
                    // signal is raised.
                    Step();
                    break;
                case QuitPath::TrackerDestroyed:
                    // The reference is tested first, so the step is skipped when there is no
                    // tracker left to destroy.
                    if (auto tracker = ApplicationTracker::Instance())
                        platform::Destroy(tracker->gameObject());
                    Step();
                    break;
            }
            // Checked after every path, not only the last: the first must bring the count to 1 and
            // the rest must leave it there.
            EXPECT_EQ(calls, 1);
            EXPECT_TRUE(ApplicationTracker::IsQuitting());
        }
    }
}

TEST_F(ApplicationTrackerTest, PauseIsRaisedOnGoingToTheBackgroundOnly) {
    int pauses = 0;
    platform::Connection pause = ApplicationTracker::OnPause().Connect([&pauses] { ++pauses; });
    world().SendApplicationPause(true);
    // Coming back to the foreground also reaches the tracker, with false, and must not add to the
    // count.
    world().SendApplicationPause(false);
    EXPECT_EQ(pauses, 1);
    world().SendApplicationPause(true);
    EXPECT_EQ(pauses, 2);
    EXPECT_FALSE(ApplicationTracker::IsQuitting());
}

TEST_F(ApplicationTrackerTest, TheTrackerMadeBeforeTheFirstSceneOutlivesSceneLoads) {
    world().Scenes().SetBuildList(
        {{"First", "First", [] { platform::GameObject::Create("first"); }},
         {"Second", "Second", [] { platform::GameObject::Create("second"); }}});
    platform::Ref<ApplicationTracker> tracker = ApplicationTracker::Instance();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->gameObject()->name(), "ApplicationTracker (Singleton)");
    world().Scenes().LoadScene(0);
    Step(2);
    world().Scenes().LoadScene(1);
    Step(2);
    EXPECT_TRUE(tracker);
    // A live reference alone would not show that Instance still gives the same tracker, so the two
    // pointers are compared as well.
    EXPECT_EQ(ApplicationTracker::Instance().Get(), tracker.Get());
    EXPECT_TRUE(ApplicationTracker::IsPlaying());
}

TEST_F(ApplicationTrackerTest, SubsystemRegistrationForgetsTheInstanceAndTheQuitSubscription) {
    int calls = 0;
    platform::Connection quit = ApplicationTracker::OnQuit().Connect([&calls] { ++calls; });
    // SetUp already connected the tracker to the quitting notification. This second registration
    // cuts that link, so the quit sent below reaches neither the counter nor the flag.
    ApplicationTracker::OnSubsystemRegistration();
    EXPECT_FALSE(ApplicationTracker::HasInstance());
    world().SendApplicationQuit();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ApplicationTracker::IsQuitting());
}

}  // namespace
}  // namespace game

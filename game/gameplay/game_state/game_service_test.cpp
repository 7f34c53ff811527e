/*
 * Runs the game service against fake menus and analytics and checks what a run leaves behind:
 * events sent, menus shown, state, level progress and stored preferences. Most tests call the
 * fixture's Build, which also gets past the first frame, so the home menu is already on the list
 * of shown menus when a test begins. Two tables cover the progression keys and the ends of a run;
 * single tests cover pausing, start-up, failing menus or analytics, and where panels run their
 * appear.
 */
#include "game/gameplay/game_state/game_service.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/gameplay/game_state/run_services_fixture.h"
#include "game/ui/panels/base_panel.h"
#include "platform/async/routines.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using testing::RunServicesTest;

// --- progression key and start type ---

struct KeyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    bool isEndless;
    // Set in endless cases too, to show that the level number does not get into an endless key.
    int levelNumber;
    int endlessCount;  // -1: reading it throws
    // Records one play under the case's own key before the start type is asked.
    bool startedBefore;
    const char* key;
    const char* startType;
};

class ProgressionKeyTest : public RunServicesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ProgressionKeyTest, KeyAndStartTypeFollowTheModeAndThePlayCount) {
    const KeyCase& c = GetParam();
    Build();
    levels->SetCurrentLevelNumber(c.levelNumber);
    // The lambda keeps its own copy of the count, so the service does not refer back to the test's
    // parameter.
    game->SetEndlessPlayCountSource([count = c.endlessCount] {
        if (count < 0)
            throw std::runtime_error("save record unreadable");
        return count;
    });
    EndlessToggleHandler::SetIsEndless(c.isEndless);
    // Runs after the mode, level and count are set; otherwise the play would be stored under a
    // different key from the one checked below.
    if (c.startedBefore)
        levels->IncrementLevelPlayCount(game->GetProgression02());

    const std::string key = game->GetProgression02();
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(game->GetStartType(key), c.startType);
    // Checks both directions: a throwing source must log the warning, and a readable one must not.
    EXPECT_EQ(tw.LogContains("endless play count is unreadable", platform::LogLevel::Warning),
              c.endlessCount < 0);
}

// The pairs vary one thing at a time: the first two differ only in the earlier play, which turns
// "First" into "Retry", while an endless run with an earlier play still says "First". Level 7 with
// count 12 gives "endless_level_00012", and count -1 throws and reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProgressionKeyTest,
    ::testing::Values(
        KeyCase{"FirstLevelFirst", false, 0, 3, false, "level_00000", "First"},
        KeyCase{"PlayedLevelRetry", false, 0, 3, true, "level_00000", "Retry"},
        KeyCase{"PaddedToFive", false, 7, 3, false, "level_00007", "First"},
        KeyCase{"EndlessUsesItsCount", true, 7, 12, false, "endless_level_00012", "First"},
        KeyCase{"EndlessAlwaysFirst", true, 0, 12, true, "endless_level_00012", "First"},
        KeyCase{"SixDigitsStayWhole", true, 0, 123456, false, "endless_level_123456", "First"},
        KeyCase{"ThrowingCountReadsZero", true, 4, -1, false, "endless_level_00000", "First"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunServicesTest, StartSendsTheStartCountsThePlayAndShowsTheRunMenu) {
    Build();
    // Both flags start opposite to what is expected after the start, so the checks below fail if
    // StartGame leaves them alone.
    data->SetIsNewUser(true);
    data->IsSecondChanceUsed = true;
    game->StartGame();
    ASSERT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(analytics->sent[0].call, "OnGameStarted");
    EXPECT_EQ(Event(0).Progression01, "levelprogress");
    EXPECT_EQ(Event(0).Progression02, "level_00000");
    EXPECT_EQ(Event(0).ProgressionType, "First");
    EXPECT_EQ(Event(0).LevelId, "level_0");
    EXPECT_EQ(levels->GetLevelPlayCount("level_00000"), 1);
    // The count must also reach the preferences, under the service's prefix followed by the
    // progression key.
    EXPECT_EQ(platform::Preferences::GetInt("Kesto.LevelService.LevelPlayCounts.level_00000"), 1);
    EXPECT_FALSE(data->IsNewUser());
    EXPECT_FALSE(data->IsSecondChanceUsed);
    EXPECT_TRUE(game->IsGamePlaying());
    // The first entry comes from start-up during Build, the second from StartGame.
    EXPECT_EQ(menus->shown, (std::vector<std::string>{"HomeMenu", "GamePlayMenu"}));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "LevelStarted"), 1);

    // One play is now counted under the same key, so the second start reports a retry.
    game->StartGame();
    EXPECT_EQ(Event(1).ProgressionType, "Retry");
}

// --- ends of a run ---

enum class End { Win, Fail, SkipFromReady, SkipFromPlaying };

struct EndCase {
    const char* name;
    End end;
    std::vector<std::string> sent;  // call:type in order
    // Each case begins at level 4, so 5 means the level moved on and 4 that it is to be played
    // again.
    int levelAfter;
    int sagaLevelCount;
    int collectedGems;
    GameState state;
    // The last menu shown by the service. A skip shows none of its own, so its cases name the menu
    // that was up before.
    const char* lastMenu;
    bool levelChanged;
};

class RunEndTest : public RunServicesTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RunEndTest, EachEndSendsItsEventsMovesTheProgressAndPublishesItsState) {
    const EndCase& c = GetParam();
    // Stored before Build so that the level service starts from it, as it would after a restart.
    platform::Preferences::SetInt("Kesto.LevelService.CurrentLevelNumber", 4);
    Build();
    // Left out for one case, so that SkipGame is called in Ready and has to send the start event
    // itself.
    if (c.end != End::SkipFromReady)
        game->StartGame();
    data->CurrentScore = 37;
    // Set after StartGame, which clears it. Only the win uses a second chance, so both values of
    // the parameter are covered.
    data->IsSecondChanceUsed = c.end == End::Win;
    switch (c.end) {
        case End::Win:
            game->WinGame();
            break;
        case End::Fail:
            game->FailGame();
            break;
        case End::SkipFromReady:
        case End::SkipFromPlaying:
            game->SkipGame();
            break;
    }

    std::vector<std::string> sent;
    for (const auto& s : analytics->sent) {
        sent.push_back(s.call + ":" + s.event->ProgressionType);
        // Holds for the end event too, although a win or skip has moved the level to 5 by now:
        // events are built before the move.
        EXPECT_EQ(s.event->LevelIndex, 4);
        EXPECT_EQ(s.event->Progression02, "level_00004");
        EXPECT_EQ(s.event->LevelId, "level_1") << "level 4 of a set of 3";
    }
    EXPECT_EQ(sent, c.sent);
    // The last event is the end event. Only wins and fails attach parameters; a skip must send
    // none.
    const auto& params = analytics->sent.back().event->Params();
    if (c.end == End::Win || c.end == End::Fail) {
        EXPECT_EQ(params.at("score"), 37);
        EXPECT_EQ(params.at("second_chance"), c.end == End::Win ? 1 : 0);
    } else {
        EXPECT_TRUE(params.empty());
    }
    EXPECT_EQ(levels->CurrentLevelNumber(), c.levelAfter);
    // Level progress is checked both in the service and in the preferences, so a change that is
    // not saved is caught.
    EXPECT_EQ(platform::Preferences::GetInt("Kesto.LevelService.CurrentLevelNumber"), c.levelAfter);
    EXPECT_EQ(data->GetSagaDataLevelCount(), c.sagaLevelCount);
    EXPECT_EQ(data->GetSagaDataCollectKestoCount(), c.collectedGems);
    EXPECT_EQ(game->CurrentGameState(), c.state);
    EXPECT_EQ(menus->shown.back(), c.lastMenu);
    EXPECT_EQ(data->IsLevelChanged, c.levelChanged);
}

// Both skips expect the same two events from different senders: SkipGame sends both from Ready,
// while during play the start came from StartGame. A win raises the level and the saga count to 5;
// a skip raises only the level.
INSTANTIATE_TEST_SUITE_P(Ends, RunEndTest,
                         ::testing::Values(EndCase{"Win",
                                                   End::Win,
                                                   {"OnGameStarted:First", "OnGamePlayed:Success"},
                                                   5,
                                                   5,
                                                   11,
                                                   GameState::Won,
                                                   "GameFailMenu",
                                                   false},
                                           EndCase{"Fail",
                                                   End::Fail,
                                                   {"OnGameStarted:First", "OnGamePlayed:Fail"},
                                                   4,
                                                   0,
                                                   0,
                                                   GameState::Failed,
                                                   "GameFailMenu",
                                                   false},
                                           EndCase{"SkipFromReadySendsAStartFirst",
                                                   End::SkipFromReady,
                                                   {"OnGameStarted:First", "OnGamePlayed:Skip"},
                                                   5,
                                                   0,
                                                   0,
                                                   GameState::Skipped,
                                                   "HomeMenu",
                                                   true},
                                           EndCase{"SkipDuringPlaySendsOnlyTheEnd",
                                                   End::SkipFromPlaying,
                                                   {"OnGameStarted:First", "OnGamePlayed:Skip"},
                                                   5,
                                                   0,
                                                   0,
                                                   GameState::Skipped,
                                                   "GamePlayMenu",
                                                   true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunServicesTest, PauseAndResumeRaisePlayingTwiceAndTheLevelStartsOnce) {
    Build();
    game->StartGame();
    game->PauseGame();
    EXPECT_TRUE(game->IsGamePaused());
    game->ResumeGame();
    EXPECT_TRUE(game->IsGamePlaying());
    // Starting and resuming each emit Playing, which gives two entries.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "State 1 at level 0"), 2);
    // A resume must not count as a new level start, even though it emits the same state.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "LevelStarted"), 1);
    EXPECT_EQ(menus->shown,
              (std::vector<std::string>{"HomeMenu", "GamePlayMenu", "PauseMenu", "GamePlayMenu"}));
    EXPECT_EQ(analytics->sent.size(), 1u) << "pause and resume send nothing";
}

// --- start-up and failures ---

TEST_F(RunServicesTest, EachLoadStartsReadyAndShowsTheHomeMenuAfterItsFirstFrame) {
    // The scene is put together by hand here because Build is already past the first frame, and
    // the point is what holds before that frame ends.
    EndlessToggleHandler::SetIsEndless(false);
    world().BeginConstruction();
    auto* menusObject =
        platform::GameObject::Create("Menus")->AddComponent<testing::FakeGameMenus>();
    // Registered before the service exists, so the empty list checked below comes from the wait
    // and not from missing menus.
    GameService::SetMenus(menusObject);
    auto* service = platform::GameObject::Create("Game")->AddComponent<GameService>();
    world().EndConstruction();
    EXPECT_EQ(service->CurrentGameState(), GameState::Ready);
    EXPECT_TRUE(menusObject->shown.empty()) << "not within the frame that set Ready";
    Step(1);
    EXPECT_EQ(menusObject->shown, (std::vector<std::string>{"HomeMenu"}));
}

TEST_F(RunServicesTest, AMenuThatFailsToShowIsLoggedAndTheStateStillMoves) {
    Build();
    // Only the run menu throws, so the later switch to the fail menu shows that one failure does
    // not block the next.
    menus->onShow = [](const std::string& name) {
        if (name == "GamePlayMenu")
            throw std::runtime_error("template missing");
    };
    game->StartGame();
    EXPECT_TRUE(game->IsGamePlaying());
    EXPECT_TRUE(
        tw.LogContains("showing GamePlayMenu failed: template missing", platform::LogLevel::Error));
    game->FailGame();
    EXPECT_EQ(menus->shown.back(), "GameFailMenu") << "the player can still leave the run";
}

TEST_F(RunServicesTest, AnAnalyticsFailureIsLoggedAndTheRunStillStartsAndEnds) {
    Build();
    // Set after Build, so the failures fall on the start and end events of this run.
    analytics->throws = true;
    game->StartGame();
    EXPECT_TRUE(game->IsGamePlaying());
    game->WinGame();
    EXPECT_TRUE(game->IsGameWon());
    // The level still moves from 0 to 1, as the failed send is caught before the progress is
    // changed.
    EXPECT_EQ(levels->CurrentLevelNumber(), 1);
    EXPECT_EQ(menus->shown.back(), "GameFailMenu");
    EXPECT_TRUE(tw.LogContains("the start event was not sent: analytics channel closed",
                               platform::LogLevel::Error));
    EXPECT_TRUE(tw.LogContains("the end event was not sent", platform::LogLevel::Error));
}

TEST_F(RunServicesTest, WithoutMenusTheSwitchIsWarnedAndTheRunGoesOn) {
    Build();
    // Taken away after Build has shown the home menu, so the warning comes from the switch made by
    // StartGame.
    GameService::SetMenus(nullptr);
    game->StartGame();
    EXPECT_TRUE(game->IsGamePlaying());
    EXPECT_TRUE(tw.LogContains("no menus are known; GamePlayMenu is not shown",
                               platform::LogLevel::Warning));
}

TEST_F(RunServicesTest, PanelsAppearOnTheGameStateObjectWhileItLives) {
    Build();
    world().BeginConstruction();
    auto* panelObject = platform::GameObject::Create("Panel");
    BasePanel* panel = BasePanel::AddTo<BasePanel>(panelObject);
    world().EndConstruction();
    panel->Appear();
    // Initialize made the game service the host, so the routine counts there and not on the panel.
    EXPECT_EQ(platform::Routines::RunningCount(game), 1u);
    EXPECT_EQ(platform::Routines::RunningCount(panel), 0u);
    // Thirty frames let the appear finish before its host is destroyed.
    Step(30);
    EXPECT_TRUE(panel->IsVisible());

    platform::Destroy(game->gameObject());
    // One frame for the destruction to take effect, after which the service lookup finds nothing
    // and the panel must host itself.
    Step(1);
    // The panel is hidden first, so the next Appear has something to do and starts a new routine.
    panel->Disappear();
    Step(30);
    panel->Appear();
    EXPECT_EQ(platform::Routines::RunningCount(panel), 1u) << "no game state: the panel hosts it";
}

}  // namespace
}  // namespace game

// The home screen's play and shield offers, the in-run shield offer's place, and the
// small buttons of the menus.
#include "game/menus/home/home_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/player/shield_state.h"
#include "game/foundation/scenes/scene_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/menus/common/menus_test_fixture.h"
#include "game/menus/common/retry_button_handler.h"
#include "game/menus/common/run_links.h"
#include "game/menus/common/tcf_options_button.h"
#include "game/menus/gameplay/game_play_menu.h"
#include "game/menus/gameplay/game_play_menu_view.h"
#include "game/menus/settings/settings_popup.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/no_internet_popup.h"

namespace game {
namespace {

using Answer = testing::FakeAdProvider::RewardedAnswer;

// Adds a count of the changes to Playing on top of the menus fixture. The tests compare it with 0
// or 1 to tell whether play was refused, went through, or went through twice.
class HomeMenuTest : public testing::MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        Game()
            ->OnGameStateChanged()
            .Connect([this](GameState state) {
                if (state == GameState::Playing)
                    ++starts;
            })
            .BindTo(*Game());
    }
    HomeMenu* Home() { return Menu<HomeMenu>(); }
    // Returns whether the tap was taken, not whether it had an effect. The step afterwards gives
    // the handlers a frame before the caller looks at the result.
    bool TapOn(platform::Component* c) {
        bool took = Tap(CentreOf(c));
        Step();
        return took;
    }
    int starts = 0;
};

// The forced and online values are inputs, and starts is the expected outcome of the first tap.
// Offline refuses play in the forced case alone.
struct OfflineCase {
    const char* name;
    bool forced;
    bool online;
    bool starts;
};

class PlayOfflineTest : public HomeMenuTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(PlayOfflineTest, PlayNeedsAConnectionOnlyWhenTheSetupSaysSo) {
    const OfflineCase& c = GetParam();
    // Can be set after the home screen was built, because Play() reads both the setup and the
    // session at the moment of the tap.
    setup->data.isInternetConnectionForced = c.forced;
    session->online = c.online;
    ASSERT_TRUE(TapOn(Home()->playButton.Get()));
    Settle();
    EXPECT_EQ(starts, c.starts ? 1 : 0);
    // The popup and the start exclude each other: a refused play shows it, and an accepted one
    // must not.
    EXPECT_EQ(Popups()->IsVisible<NoInternetPopup>(), !c.starts);
    if (c.starts)
        return;
    // The play buttons stay bound: once online again, play starts.
    Popups()->Hide<NoInternetPopup>();
    Settle();
    session->online = true;
    ASSERT_TRUE(TapOn(Home()->playButton.Get()));
    Settle();
    // The count is 1 and not 2 in the ForcedOffline case, since the refused tap never reached
    // StartGame(). It also shows that the refusal left the play guard open.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Game()->CurrentGameState(), GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayOfflineTest,
                         ::testing::Values(OfflineCase{"NotForcedOffline", false, false, true},
                                           OfflineCase{"ForcedOffline", true, false, false},
                                           OfflineCase{"ForcedOnline", true, true, true}),
                         [](const ::testing::TestParamInfo<OfflineCase>& info) {
                             // The case name becomes part of the test's name, so it must be unique
                             // within the suite and hold just letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(HomeMenuTest, PlayStartsTheRunOnceHoweverOftenItIsTapped) {
    // Level number 0 plus one gives "Level 1". The menu writes this text outside endless mode
    // only, so the check covers the starting mode too.
    EXPECT_EQ(Home()->playButtonText->text(), "Level 1")
        << "the home screen's switch starts a new player in level mode, named on the label";
    // Both points are taken while the home screen is up, so the later taps can hit the same places
    // once the run's menu has replaced it.
    platform::Vector2 play = CentreOf(Home()->playButton.Get());
    platform::Vector2 background = CentreOf(Home()->backgroundButton.Get());
    // Three clicks with no step between them, over both buttons that play. The first one sets the
    // guard and cuts both connections, so the other two must add nothing.
    Home()->playButton->Click();
    Home()->playButton->Click();
    Home()->backgroundButton->Click();
    Settle();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Menus()->IsVisible<GamePlayMenu>());
    Tap(play);
    Tap(background);
    Settle();
    EXPECT_EQ(starts, 1);
}

// Pairs an answer of the fake ad provider with whether it earns the shield. Skipped and failed
// videos must behave alike.
struct ShieldCase {
    const char* name;
    Answer answer;
    bool succeeds;
};

class PlayWithShieldTest : public HomeMenuTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(PlayWithShieldTest, AWatchedVideoCountsTheShieldKeepsItAndPlays) {
    const ShieldCase& c = GetParam();
    gateway->ad->rewardedAnswer = c.answer;
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // Read beforehand so that the later check is on the difference, whatever count the fixture's
    // data starts with.
    const int before = data->GetMetaDataGetShieldCount();
    tw.ClearLog();
    Home()->OnPlayWithShieldButtonClicked();
    Settle();
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.PlayButtonShield");
    // The level extras must travel with the request; here their presence is checked, not their
    // values.
    EXPECT_TRUE(gateway->ad->rewardedRequests[0].extras.count("level_index"));
    EXPECT_TRUE(gateway->ad->rewardedRequests[0].extras.count("level_id"));
    EXPECT_FALSE(Home()->IsRewardedInFlight()) << "the answer clears the guard";
    EXPECT_EQ(data->GetMetaDataGetShieldCount(), before + (c.succeeds ? 1 : 0));
    EXPECT_EQ(starts, c.succeeds ? 1 : 0);
    EXPECT_EQ(ShieldState::HasShield(), c.succeeds) << "kept for the run's player";
    // A refused or failed video leaves the offer on screen, while a watched one hides it through
    // OnShieldSuccess().
    EXPECT_EQ(Home()->shieldButton->gameObject()->activeSelf(), !c.succeeds);
    if (!c.succeeds) {
        // Nothing is left stuck: the offer asks again.
        Home()->OnPlayWithShieldButtonClicked();
        // A second request proves that both conditions in AskRewarded() are open again: no answer
        // is awaited and no run has started.
        EXPECT_EQ(gateway->ad->rewardedRequests.size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PlayWithShieldTest,
                         ::testing::Values(ShieldCase{"Watched", Answer::Watched, true},
                                           ShieldCase{"Skipped", Answer::Skipped, false},
                                           ShieldCase{"Fails", Answer::Fails, false}),
                         [](const ::testing::TestParamInfo<ShieldCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HomeMenuTest, ADoubleTapOnAnOfferAsksTheGateOnce) {
    // A pending answer keeps the request open across all three calls, so the guard itself is
    // tested rather than the speed of the answer.
    gateway->ad->rewardedAnswer = Answer::Pending;
    Home()->OnShieldButtonClicked();
    Home()->OnShieldButtonClicked();
    // The other offer is refused as well, because both share one guard. The single recorded
    // placement belongs to the first call.
    Home()->OnPlayWithShieldButtonClicked();
    Step();
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.HomeMenuShield");
    EXPECT_TRUE(Home()->IsRewardedInFlight());
    gateway->ad->pendingRewarded.TrySetResult(true);
    Settle();
    EXPECT_FALSE(Home()->IsRewardedInFlight());
    EXPECT_TRUE(ShieldState::HasShield());
    EXPECT_EQ(starts, 0) << "the home offer gives the shield without playing";
}

TEST_F(HomeMenuTest, AShieldAlreadyHeldHidesTheOffersOfTheNextHomeScreen) {
    // Sets the state without telling the open home screen. The offers checked below belong to the
    // rebuilt menu, whose Start() has to find the shield by itself.
    ShieldState::SetHasShield(true);
    platform::Destroy(Home()->gameObject());
    Step();
    BuildGameScene();
    EXPECT_FALSE(Home()->shieldButton->gameObject()->activeSelf());
    EXPECT_FALSE(Home()->playWithShieldButton->gameObject()->activeSelf());
}

// A screen size with the distance the in-run shield offer is expected to move down on it.
struct ScreenCase {
    const char* name;
    int width, height;
    float drop;
};

class ShieldOfferPlaceTest : public HomeMenuTest,
                             public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ShieldOfferPlaceTest, TheOfferMovesDownOnceForTheScreensShape) {
    const ScreenCase& c = GetParam();
    // The size is set before the run starts, so the offer is placed for this shape from the
    // beginning.
    SetScreen(c.width, c.height);
    Game()->StartGame();
    Settle();
    auto* menu = Menu<GamePlayMenu>();
    // A larger y is higher on the screen, so the drop is subtracted.
    const float expected = GamePlayMenuView::kShieldOfferY - c.drop;
    EXPECT_FLOAT_EQ(
        platform::RectTransform::Of(menu->shieldButton->gameObject())->anchoredPosition().y,
        expected);
    EXPECT_FLOAT_EQ(GamePlayMenu::ShieldOfferDrop(static_cast<float>(c.height) / c.width), c.drop);
    // Repeated pauses would expose a drop that adds up. On the Phone case, one more move per
    // resume would leave the offer 180 below its base place instead of 45.
    for (int i = 0; i < 3; ++i) {
        Game()->PauseGame();
        Settle();
        Game()->ResumeGame();
        Settle();
    }
    EXPECT_FLOAT_EQ(
        platform::RectTransform::Of(menu->shieldButton->gameObject())->anchoredPosition().y,
        expected)
        << "not moved again by the pauses";
    EXPECT_TRUE(menu->shieldButton->IsOffering());
}

INSTANTIATE_TEST_SUITE_P(Screens, ShieldOfferPlaceTest,
                         ::testing::Values(ScreenCase{"ExactlyOneAndAHalf", 1080, 1620, 0},
                                           ScreenCase{"Phone", 1080, 1920, 45},
                                           ScreenCase{"Tablet", 1536, 2048, 80},
                                           ScreenCase{"Tall", 1080, 2400, 0}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HomeMenuTest, TheInRunOfferStaysAwayWhileItsFeatureIsLocked) {
    // Locks this one feature and leaves the rest unlocked, so the missing offer can be traced to
    // its own id. It is set before the run starts.
    RunLinks::SetFeatureUnlocks([](std::string_view id) { return id != "gameplay_shield"; });
    Game()->StartGame();
    Settle();
    EXPECT_FALSE(Menu<GamePlayMenu>()->shieldButton->IsOffering());
    EXPECT_FALSE(Menu<GamePlayMenu>()->shieldButton->gameObject()->activeSelf());
}

TEST_F(HomeMenuTest, RetryReloadsTheGameSceneOnce) {
    // The ad never answers, so a retry stays at its request. The number of requests then tells how
    // many of the three clicks got through.
    gateway->ad->answer = testing::FakeAdProvider::Answer::Pending;
    world().BeginConstruction();
    platform::GameObject* go = platform::GameObject::Create("Scenes");
    go->AddComponent<SceneService>()->InjectDependencies(dependencies);
    platform::GameObject* retry = platform::GameObject::Create("Retry");
    auto* button = BaseButton::AddTo<DefaultButton>(retry);
    retry->AddComponent<RetryButtonHandler>();
    world().EndConstruction();
    Step();
    for (int i = 0; i < 3; ++i)
        button->Click();
    Settle();
    // One request for three clicks: the second and third are ignored while the first is under way.
    ASSERT_EQ(gateway->ad->requests.size(), 1u);
    EXPECT_EQ(gateway->ad->requests[0].placement, "LevelStartInterstitial.GameSceneReload");
}

TEST_F(HomeMenuTest, ConsentOptionsGoToThePrivacyLayer) {
    for (bool required : {false, true}) {
        SCOPED_TRACE(required);
        privacy->required = required;
        // Reset on each pass so the count belongs to the button of that pass alone.
        privacy->optionRequests = 0;
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("TcfOptions");
        auto* button = BaseButton::AddTo<DefaultButton>(go);
        // The privacy layer is handed over before the first step, since whether the button stays
        // depends on its answer.
        go->AddComponent<TcfOptionsButton>()->SetPrivacy(privacy);
        world().EndConstruction();
        // The button may be destroyed during the steps below. The Ref then reads as empty, while
        // the raw pointer would dangle, so the pointer is used in the required case alone.
        platform::Ref<BaseButton> ref(button);
        Step(2);
        ASSERT_EQ(static_cast<bool>(ref), required) << "removed unless the dialog is required";
        if (required) {
            button->Click();
            EXPECT_EQ(privacy->optionRequests, 1);
        }
    }
    // The settings popup's withdraw-consent button asks for the same dialog.
    privacy->optionRequests = 0;
    platform::Ref<SettingsPopup> settings = Popups()->Show<SettingsPopup>();
    ASSERT_TRUE(settings);
    Settle();
    settings->withdrawConsentButton->Click();
    EXPECT_EQ(privacy->optionRequests, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The scale and arrow are expectations for a shown button. The hidden cases carry 0 and an empty
// text, which are never compared.
struct JumpCase {
    const char* name;
    bool currentLevelVisible;
    bool endless;
    RoadCondition roadInView;
    bool shown;
    float xScale;
    const char* arrow;
};

class JumpButtonTest : public HomeMenuTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpButtonTest, ShowsOnlyWhileTheLevelIsOutOfViewAndPointsBackToIt) {
    const JumpCase& c = GetParam();
    HomeMenu* home = Home();
    ASSERT_TRUE(home->jumpButton.Get());
    // Set in every case, false included, because SetJumpButtonVisual() reads the mode when it is
    // called and the fixture's starting mode should not decide the result.
    EndlessToggleHandler::SetIsEndless(c.endless);
    home->SetJumpButtonVisual(c.currentLevelVisible, c.roadInView);
    EXPECT_EQ(home->jumpButton->gameObject()->activeSelf(), c.shown);
    if (!c.shown)
        return;
    // Locked levels in view expect 1 and the down arrow; Completed and Default both expect -1 and
    // the up arrow. Exact comparison works because the menu stores these very values.
    EXPECT_EQ(home->jumpButton->transform()->localScale().x, c.xScale);
    EXPECT_EQ(home->jumpArrow->text(), c.arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JumpButtonTest,
    ::testing::Values(
        JumpCase{"LockedLevelsInView", false, false, RoadCondition::Locked, true, 1, "\u25BC"},
        JumpCase{"DoneLevelsInView", false, false, RoadCondition::Completed, true, -1, "\u25B2"},
        JumpCase{"NothingLoadedYet", false, false, RoadCondition::Default, true, -1, "\u25B2"},
        JumpCase{"LevelInView", true, false, RoadCondition::Locked, false, 0, ""},
        JumpCase{"EndlessMode", false, true, RoadCondition::Locked, false, 0, ""}),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

// The road drives the button: scrolled away it appears, a tap hides it and scrolls back.
TEST_F(HomeMenuTest, TheRoadShowsTheJumpButtonAndATapBringsTheLevelBack) {
    EndlessToggleHandler::SetIsEndless(false);
    HomeMenu* home = Home();
    ASSERT_TRUE(home->sagaMap.Get());
    ASSERT_TRUE(home->jumpButton.Get());
    // Visible comes first so that the next call is a real change. The menu subscribes to changes,
    // and a repeated value might not reach it.
    home->sagaMap->SetCurrentLevelVisible(true);
    EXPECT_FALSE(home->jumpButton->gameObject()->activeSelf());
    home->sagaMap->SetCurrentLevelVisible(false);
    ASSERT_TRUE(home->jumpButton->gameObject()->activeSelf());
    // A tap by position, unlike a direct click, also shows that the button takes the touch itself.
    // The background behind it starts a run, which the count of 0 below rules out.
    ASSERT_TRUE(TapOn(home->jumpButton.Get()));
    EXPECT_FALSE(home->jumpButton->gameObject()->activeSelf());
    EXPECT_EQ(starts, 0) << "the jump button is not the play button";
}

}  // namespace
}  // namespace game

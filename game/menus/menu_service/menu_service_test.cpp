// The menus the game state switches between, and the menu service's own rules.
#include "game/menus/menu_service/menu_service.h"

#include <gtest/gtest.h>

#include <string>

#include "game/menus/common/menus_test_fixture.h"
#include "game/menus/gameplay/game_play_menu.h"
#include "game/menus/home/home_menu.h"
#include "game/menus/level_end/game_fail_menu.h"
#include "game/menus/pause/pause_menu.h"
#include "game/menus/won/game_won_menu.h"

namespace game {
namespace {

// Adds a way to compare the whole set of shown menus, which also catches a menu that should have
// gone.
class MenuServiceTest : public testing::MenusTest {
  protected:
    // The names of the menus that are visible or on their way in.
    std::vector<std::string> ShownMenus() {
        std::vector<std::string> shown;
        for (const MenuRef& ref : Menus()->Menus()) {
            // A reference that is empty or not a BasePanel casts to null and is skipped.
            auto* panel = dynamic_cast<BasePanel*>(ref.Get());
            if (panel && (panel->IsVisible() || panel->IsAppearing()))
                shown.push_back(panel->gameObject()->name());
        }
        return shown;
    }
};

// One row of the table: act is run after the game has started, then state and menu are what must
// hold. It is a plain function pointer, so the lambdas must not capture anything.
struct StateCase {
    const char* name;
    void (*act)(GameService&);
    GameState state;
    const char* menu;
};

class StateToMenuTest : public MenuServiceTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateToMenuTest, EachStateShowsItsMenuAlone) {
    const StateCase& c = GetParam();
    ASSERT_EQ(ShownMenus(), (std::vector<std::string>{"HomeMenu"})) << "the game starts at home";
    // Every case starts the game first, which is why the Start row has an empty act.
    Game()->StartGame();
    Settle();
    c.act(*Game());
    // Settling lets the leaving menus finish; otherwise they could still count as visible and
    // break the exact comparison.
    Settle();
    EXPECT_EQ(Game()->CurrentGameState(), c.state);
    EXPECT_EQ(ShownMenus(), (std::vector<std::string>{c.menu}));
    EXPECT_EQ(Menus()->CurrentMenu()->gameObject()->name(), c.menu);
}

// Win and Fail both expect GameFailMenu, as the level-end screen serves either result.
INSTANTIATE_TEST_SUITE_P(
    States, StateToMenuTest,
    ::testing::Values(
        StateCase{"Start", [](GameService&) {}, GameState::Playing, "GamePlayMenu"},
        StateCase{"Pause", [](GameService& g) { g.PauseGame(); }, GameState::Paused, "PauseMenu"},
        StateCase{"Resume",
                  [](GameService& g) {
                      g.PauseGame();
                      g.ResumeGame();
                  },
                  GameState::Playing, "GamePlayMenu"},
        StateCase{"Win", [](GameService& g) { g.WinGame(); }, GameState::Won, "GameFailMenu"},
        StateCase{"Fail", [](GameService& g) { g.FailGame(); }, GameState::Failed, "GameFailMenu"}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(MenuServiceTest, HideAllAlsoHidesAMenuThatIsStillAppearing) {
    Menus()->Show<PauseMenu>();
    Step();
    // One step leaves the menu halfway in. Without this check the test could pass on a menu that
    // had already arrived.
    ASSERT_TRUE(Menu<PauseMenu>()->IsAppearing());
    Menus()->Show<GameWonMenu>(std::nullopt, std::nullopt, true);
    Settle();
    EXPECT_FALSE(Menu<PauseMenu>()->IsVisible());
    EXPECT_EQ(ShownMenus(), (std::vector<std::string>{"GameWonMenu"}));
}

TEST_F(MenuServiceTest, WithoutHideAllTheOthersStayAndAMissingMenuIsLogged) {
    // The last argument turns hideAll off, so the home menu remains beside the pause menu.
    Menus()->Show<PauseMenu>(std::nullopt, std::nullopt, false);
    Settle();
    EXPECT_EQ(ShownMenus(), (std::vector<std::string>{"HomeMenu", "PauseMenu"}));
    Menus()->Hide<PauseMenu>();
    Settle();
    EXPECT_FALSE(Menus()->IsVisible<PauseMenu>());

    // No object of this type is ever made, so the registry cannot find it.
    class Absent final : public BaseMenu {};
    tw.ClearLog();
    Menus()->Show<Absent>();
    Menus()->Hide<Absent>();
    // One message from Show and one from Hide make two, counted from the cleared log.
    EXPECT_EQ(tw.LogCount("there is no menu"), 2);
    // Show returns on a missing menu before it reaches HideAll.
    EXPECT_TRUE(Menus()->IsVisible<HomeMenu>()) << "a missing menu hides nothing";
}

TEST_F(MenuServiceTest, TheGameServiceKnowsTheMenusOnlyWhileTheServiceLives) {
    EXPECT_EQ(GameService::Menus(), static_cast<IGameMenus*>(Menus().Get()));
    platform::Destroy(Menus()->gameObject());
    // The step lets the destruction take effect; DeInitialize then withdraws the registration.
    Step();
    EXPECT_EQ(GameService::Menus(), nullptr);
    tw.ClearLog();
    Game()->StartGame();
    EXPECT_EQ(Game()->CurrentGameState(), GameState::Playing) << "the state goes on";
    EXPECT_TRUE(tw.LogContains("no menus are known"));
}

TEST_F(MenuServiceTest, TheLevelEndScreenSaysHowTheRunEndedAndContinuesOnce) {
    Game()->StartGame();
    Game()->WinGame();
    Settle();
    auto* end = Menu<GameFailMenu>();
    // A won run ends on GameFailMenu too, so the header is what tells the player the result.
    EXPECT_EQ(end->headerText->text(), "Success");
    end->FailContinueButtonClicked();
    // A repeated click, as from a double tap, must leave the screen in its clicked state.
    end->FailContinueButtonClicked();
    EXPECT_TRUE(end->IsClicked());
}

}  // namespace
}  // namespace game

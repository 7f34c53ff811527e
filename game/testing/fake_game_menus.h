// Test support: menus that remember which one the game state asked for, in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/gameplay/game_state/i_game_menus.h"
#include "platform/core/component.h"

namespace game::testing {

class FakeGameMenus final : public platform::Component, public IGameMenus {
  public:
    std::vector<std::string> shown;
    // Called with the menu's name before it is recorded; may throw.
    std::function<void(const std::string&)> onShow;

    void ShowHome() override { Record("HomeMenu"); }
    void ShowGamePlay() override { Record("GamePlayMenu"); }
    void ShowPause() override { Record("PauseMenu"); }
    void ShowGameFail() override { Record("GameFailMenu"); }
    void ShowGameWon() override { Record("GameWonMenu"); }

  private:
    void Record(const std::string& name) {
        if (onShow)
            onShow(name);
        shown.push_back(name);
    }
};

}  // namespace game::testing

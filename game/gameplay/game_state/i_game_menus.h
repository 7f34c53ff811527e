// The game's full-screen menus as the game state service switches them: each call shows
// its menu with every other visible menu hidden first, at the default timing. The menu
// service implements it and makes itself known through GameService::SetMenus.
#pragma once

namespace game {

class IGameMenus {
  public:
    virtual ~IGameMenus() = default;
    virtual void ShowHome() = 0;
    virtual void ShowGamePlay() = 0;
    virtual void ShowPause() = 0;
    virtual void ShowGameFail() = 0;
    virtual void ShowGameWon() = 0;
};

}  // namespace game

/*
 * Connects the game state to the menus: from Initialize to DeInitialize this service is the
 * IGameMenus that GameService calls. Each ShowX call names a menu type for the Show template,
 * which hides the others and makes that menu current. HideCurrent and ShowCurrent then act on it.
 */
#include "game/menus/menu_service/menu_service.h"

#include "game/gameplay/game_state/game_service.h"
#include "game/menus/gameplay/game_play_menu.h"
#include "game/menus/home/home_menu.h"
#include "game/menus/level_end/game_fail_menu.h"
#include "game/menus/pause/pause_menu.h"
#include "game/menus/second_chance/second_chance_popup.h"
#include "game/menus/won/game_won_menu.h"

namespace game {

void MenuService::Initialize() {
    BaseService<MenuService>::Initialize();
    canvas = GetComponent<platform::Canvas>();
    GameService::SetMenus(this);
}

void MenuService::DeInitialize() {
    // Cleared only if this service is still the registered one, so a successor's registration
    // survives.
    if (GameService::Menus() == this)
        GameService::SetMenus(nullptr);
    BaseService<MenuService>::DeInitialize();
}

platform::Canvas* MenuService::Canvas() {
    if (!canvas)
        canvas = GetComponent<platform::Canvas>();
    return canvas.Get();
}

void MenuService::HideCurrent(bool forceHide) {
    // Without forceHide a menu that does not report itself visible is left alone.
    if (BaseMenu* menu = currentMenu.Get(); menu && (forceHide || menu->IsVisible()))
        menu->Disappear();
}

void MenuService::ShowCurrent() {
    if (BaseMenu* menu = currentMenu.Get())
        menu->Appear();
}

void MenuService::ShowHome() {
    Show<HomeMenu>();
}
void MenuService::ShowGamePlay() {
    Show<GamePlayMenu>();
}
void MenuService::ShowPause() {
    Show<PauseMenu>();
}
void MenuService::ShowGameFail() {
    Show<GameFailMenu>();
}
void MenuService::ShowGameWon() {
    Show<GameWonMenu>();
}

// Opens the popup directly; currentMenu stays unchanged.
bool MenuService::Show(HeaderMessageType kind, std::function<void()> onAccepted) {
    return SecondChancePopup::Open(kind, std::move(onAccepted));
}

}  // namespace game

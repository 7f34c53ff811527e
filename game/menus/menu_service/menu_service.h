// The game service of the full-screen menus: shows, hides and finds them by type and is
// the menus the game state switches between, made known to the game service while it
// lives.
#pragma once

#include <optional>

#include "game/foundation/services/base_service.h"
#include "game/foundation/services/type_names.h"
#include "game/gameplay/game_state/i_game_menus.h"
#include "game/gameplay/run/i_second_chance_offer.h"
#include "game/ui/menus/menu_registry.h"
#include "platform/ui/canvas.h"

namespace game {

class MenuService final : public BaseService<MenuService>,
                          public IGameMenus,
                          public ISecondChanceOffer {
  public:
    int ExecutionOrder() const override { return -99; }
    void Initialize() override;
    void DeInitialize() override;

    // The set canvas; else the one of the service's own object.
    platform::Canvas* Canvas();
    void SetCanvas(platform::Canvas* value) { canvas = value; }
    std::vector<MenuRef> Menus() const { return MenuRegistry::Menus(); }

    template <class T>
    platform::Ref<T> Get() const {
        return MenuRegistry::Get<T>();
    }
    // With hideAll every other visible or appearing menu disappears first. The menu
    // shown becomes the current one.
    template <class T>
    void Show(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt, bool hideAll = true) {
        platform::Ref<T> menu = Get<T>();
        if (!menu) {
            MenuRegistry::ReportMissing(TypeNames::Full<T>());
            return;
        }
        if (hideAll)
            HideAll(false);
        currentMenu = menu.Get();
        menu->Appear(delay, duration);
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        platform::Ref<T> menu = Get<T>();
        if (!menu) {
            MenuRegistry::ReportMissing(TypeNames::Full<T>());
            return;
        }
        menu->Disappear(delay, duration);
    }
    template <class T>
    bool IsVisible() const {
        platform::Ref<T> menu = Get<T>();
        return menu && menu->IsVisible();
    }
    bool IsAnyVisible() const { return MenuRegistry::IsAnyVisible(); }
    void HideAll(bool forceHide) { MenuRegistry::HideAll(forceHide); }

    // The menu shown last through Show, while it lives.
    BaseMenu* CurrentMenu() const { return currentMenu.Get(); }
    void HideCurrent(bool forceHide);
    void ShowCurrent();

    // --- IGameMenus ---
    void ShowHome() override;
    void ShowGamePlay() override;
    void ShowPause() override;
    void ShowGameFail() override;
    void ShowGameWon() override;

    // --- ISecondChanceOffer: the continue popup ---
    bool Show(HeaderMessageType kind, std::function<void()> onAccepted) override;

  private:
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<BaseMenu> currentMenu;
};

}  // namespace game

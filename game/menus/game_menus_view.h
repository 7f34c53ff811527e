// The menus of the game scene on their own canvas (home, in-run, pause, won, level end),
// and the main scene's menu, popup and tutorial services with the popup canvas, which
// outlives every reload of the game scene.
#pragma once

#include "game/foundation/services/service_dependencies.h"
#include "platform/core/game_object.h"

namespace game {

struct GameMenusView {
    static constexpr const char* kMenuCanvasName = "MenuCanvas";
    static constexpr const char* kPopupCanvasName = "PopupCanvas";
    static constexpr int kMenuSortingOrder = 10;
    // Popups draw over the menus and under the loading panel.
    static constexpr int kPopupSortingOrder = 50;
    // Hints draw over the menus and under the popups.
    static constexpr const char* kTutorialCanvasName = "TutorialCanvas";
    static constexpr int kTutorialSortingOrder = 40;

    // In the scene being built (else the active one).
    static platform::GameObject* BuildMenus();
    static void BuildMainSceneServices(const ServiceDependencies& dependencies);
};

}  // namespace game

/*
 * Filters the panel service's list down to menus and acts on them through their panel interface.
 * The list is built anew on each call, so nothing here has to follow menus that come or go;
 * without a panel service it is empty.
 */
#include "game/ui/menus/menu_registry.h"

#include "game/foundation/services/kesto.h"
#include "game/ui/panels/panel_service.h"

namespace game {

std::vector<MenuRef> MenuRegistry::Menus() {
    std::vector<MenuRef> menus;
    platform::Ref<PanelService> panels = Kesto::GetService<PanelService>();
    if (!panels)
        return menus;
    for (const PanelRef& panel : panels->Panels())
        if (auto* menu = dynamic_cast<IMenu*>(panel.Get()))
            menus.emplace_back(menu);
    return menus;
}

void MenuRegistry::HideAll(bool forceHide) {
    for (const MenuRef& ref : Menus()) {
        // A cross cast: IMenu and IPanel are separate bases of the same object.
        auto* panel = dynamic_cast<IPanel*>(ref.Get());
        if (panel && (forceHide || panel->IsVisible() || panel->IsAppearing()))
            panel->Disappear();
    }
}

// Unlike HideAll, this does not count a menu that is still appearing.
bool MenuRegistry::IsAnyVisible() {
    for (const MenuRef& ref : Menus())
        if (auto* panel = dynamic_cast<IPanel*>(ref.Get()); panel && panel->IsVisible())
            return true;
    return false;
}

}  // namespace game

// Shows, hides and finds the full-screen menus by type: the menus of the panel registry,
// the one registered last for a type. Showing with hideAll first hides every menu that
// is visible or still appearing, so no menu stays up under the next one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/services/interface_ref.h"
#include "game/foundation/services/type_names.h"
#include "game/ui/menus/base_menu.h"
#include "game/ui/menus/i_menu.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace game {

using MenuRef = InterfaceRef<IMenu>;

class MenuRegistry {
  public:
    // The menus of the panel registry, in registration order.
    static std::vector<MenuRef> Menus();

    template <class T>
    static platform::Ref<T> Get() {
        std::vector<MenuRef> menus = Menus();
        for (auto it = menus.rbegin(); it != menus.rend(); ++it)
            if (T* menu = dynamic_cast<T*>(it->Get()))
                return platform::Ref<T>(menu);
        return {};
    }
    // Every menu that is visible or appearing, or every menu when forced, disappears.
    static void HideAll(bool forceHide);
    static bool IsAnyVisible();
    // A menu that was asked for but is not in the scene.
    static void ReportMissing(const std::string& typeName) {
        platform::Log::Error("MenuService: there is no menu " + typeName + " in the scene");
    }
};

}  // namespace game

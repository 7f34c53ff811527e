/*
 * Fills a menu's dependencies by resolving them from the container.
 */
#include "game/ui/menus/base_menu.h"

#include "game/foundation/services/service_injection.h"

namespace game {

void BaseMenu::Inject(platform::Container& container) {
    injected = ServiceInjection::Resolve(container);
}

}  // namespace game

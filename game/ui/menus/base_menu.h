// Base of the full-screen menus: panels placed in the scene from the start, one for each
// state of the game, switched by the menu service. Carries the records and the framework
// facade the menus read.
#pragma once

#include "game/foundation/services/service_dependencies.h"
#include "game/ui/menus/i_menu.h"
#include "game/ui/panels/base_panel.h"
#include "platform/di/i_injectable.h"

namespace game {

class BaseMenu : public BasePanel, public IMenu, public platform::IInjectable {
  public:
    void Inject(platform::Container& container) override;
    void InjectDependencies(const ServiceDependencies& dependencies) { injected = dependencies; }
    const ServiceDependencies& Dependencies() const { return injected; }

  protected:
    ServiceDependencies injected;
};

}  // namespace game

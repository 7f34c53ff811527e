// Marks the panels that are full-screen menus, so the menu service can find them among
// the panels of the registry.
#pragma once

namespace game {

class IMenu {
  public:
    virtual ~IMenu() = default;
};

}  // namespace game

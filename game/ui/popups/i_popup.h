// Marks the panels that are popups, so the popup service can find the live ones among
// the panels of the registry.
#pragma once

namespace game {

class IPopup {
  public:
    virtual ~IPopup() = default;
};

}  // namespace game

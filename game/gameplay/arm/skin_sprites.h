// Draws a skin's look as sprites of the atlas under its own object, a disc of the given
// diameter, every layer at one sorting order in stacking order; a new look replaces the
// layers of the last one.
#pragma once

#include <vector>

#include "game/foundation/player/skin_look.h"
#include "platform/core/component.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class SkinSprites final : public platform::Component {
  public:
    void SetDiameter(float worldDiameter) { diameter = worldDiameter; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // An empty look keeps the one shown.
    void Show(const SkinLook& look);

    const SkinLook& Shown() const { return shown; }
    int LayerCount() const { return static_cast<int>(layers.size()); }

  private:
    float diameter = 1;
    int sortingOrder = 0;
    SkinLook shown;
    std::vector<platform::Ref<platform::SpriteRenderer>> layers;
};

}  // namespace game

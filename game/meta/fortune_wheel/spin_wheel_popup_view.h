// The fortune-wheel popup's template: title ribbon, the prize wheel with its highlight,
// the ticket count, the spin button with its loading cover, the countdown and No thanks.
#pragma once

#include <string>
#include <vector>

#include "game/ui/panels/panel_template.h"

namespace game {

class SpinWheelPopupView {
  public:
    static constexpr float kWheelY = 150;

    // skinIds: the skins the wheel's skin slices may picture, in icon-index order.
    static PanelTemplate Template(std::vector<std::string> skinIds = {});
};

}  // namespace game

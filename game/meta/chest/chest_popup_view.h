// The key chest's template: the best prize, the key row, the three-by-three chests and the
// refill, no-thanks and continue buttons.
#pragma once

#include "game/ui/panels/panel_template.h"

namespace game {

struct ChestPopupView {
    static PanelTemplate Template();
};

}  // namespace game

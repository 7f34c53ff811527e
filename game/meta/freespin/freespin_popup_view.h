// The free-spin popup's template: the slot machine on a card, the result line, the
// countdown to the next free spin, the free and rewarded spin buttons, the close button
// and the confetti of a win.
#pragma once

#include "game/ui/panels/panel_template.h"

namespace game {

struct FreespinPopupView {
    static PanelTemplate Template();
};

}  // namespace game

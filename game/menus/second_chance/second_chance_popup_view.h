// The second-chance popup's template: the best-score banner, the countdown ring around the
// run's score, the continue button and the late No-thanks.
#pragma once

#include "game/ui/panels/panel_template.h"

namespace game {

struct SecondChancePopupView {
    static PanelTemplate Template();
};

}  // namespace game

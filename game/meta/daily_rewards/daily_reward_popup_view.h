// The template of the daily reward popup: seven day cards (six in a grid, the page's
// last day as a wide card), the plain and the rewarded claim buttons and a close button.
#pragma once

#include "game/ui/panels/panel_template.h"

namespace game {

struct DailyRewardPopupView {
    static PanelTemplate Template();
};

}  // namespace game

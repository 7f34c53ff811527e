// Templates of the popups every screen may open: the loading wait, the no-internet
// notice, the input blocker of the popup sequence and the transition cover.
#pragma once

#include <vector>

#include "game/ui/panels/panel_template.h"

namespace game {

struct SimplePopupsView {
    static PanelTemplate LoadingPopup();
    static PanelTemplate NoInternetPopup();
    static PanelTemplate RaycastBlockerPopup();
    static PanelTemplate TransitionPopup();
    // All four, for the popup service's list.
    static std::vector<PanelTemplate> All();
};

}  // namespace game

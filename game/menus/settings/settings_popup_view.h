// The settings popup's template: the three switches, home, withdraw consent and close.
#pragma once

#include "game/ui/panels/panel_template.h"

namespace game {

struct SettingsPopupView {
    static PanelTemplate Template();
};

}  // namespace game

// The plain on/off button of menus and popups: the base toggle, nothing of its own.
#pragma once

#include "game/ui/buttons/base_toggle_button.h"

namespace game {

class DefaultToggleButton : public BaseToggleButton {};

}  // namespace game

// The plain button of menus and popups: the base button's feedback and events, nothing
// of its own.
#pragma once

#include "game/ui/buttons/base_button.h"

namespace game {

class DefaultButton : public BaseButton {};

}  // namespace game

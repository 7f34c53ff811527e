// A transparent full-screen popup that swallows every tap while the home screen's popup
// sequence runs.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace game {

class RaycastBlockerPopup final : public BasePopup {};

}  // namespace game

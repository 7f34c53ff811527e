// A full-screen cover shown between screens; it has no behaviour of its own.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace game {

class TransitionPopup final : public BasePopup {};

}  // namespace game

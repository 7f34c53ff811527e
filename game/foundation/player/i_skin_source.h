// The skin the player wears and the news of a new selection, for the run, which cannot
// name the skin service (the unlockable service implements it).
#pragma once

#include "game/foundation/player/skin_look.h"
#include "platform/core/signal.h"

namespace game {

class ISkinSource {
  public:
    virtual ~ISkinSource() = default;
    // Empty when the selection is the empty record.
    virtual const SkinLook& SelectedSkinLook() const = 0;
    virtual platform::Sink<const SkinLook&> OnUnlockableSelected() = 0;
};

}  // namespace game

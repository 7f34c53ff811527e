// Draws a skin's look as UI images under a holder, sized to the holder's rectangle, so a
// popup can show the skin it offers or pays out.
#pragma once

#include "game/foundation/player/skin_look.h"
#include "platform/core/transform.h"

namespace game {

class SkinPicture {
  public:
    SkinPicture() = delete;
    // Replaces what the holder showed; an empty look leaves it empty.
    static void Draw(platform::Transform* holder, const SkinLook& look);
};

}  // namespace game

// Draws a skin's look in the UI: one atlas image per layer inside a picture's rectangle,
// so a skin slice of the wheel shows the same skin as the run's disc.
#pragma once

#include "game/foundation/player/skin_look.h"
#include "platform/core/transform.h"

namespace game {

class SkinLookImages {
  public:
    // Layers under the picture, the skin's diameter the picture's smaller side; the
    // picture's own image is hidden. An empty look leaves the picture as it is.
    static void Draw(const SkinLook& look, platform::Transform* picture);
};

}  // namespace game

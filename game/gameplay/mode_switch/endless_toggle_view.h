// The home screen's mode button as a builder: a rounded pill whose face names the mode a
// tap switches to, driven by its EndlessToggleHandler.
#pragma once

#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace game {

class EndlessToggleHandler;

class EndlessToggleView {
  public:
    static constexpr platform::Vector2 kSize{440, 132};

    // Builds the button under parent (a UI rectangle) at the position from its centre.
    static EndlessToggleHandler* Build(platform::Transform* parent, platform::Vector2 position,
                                       platform::Vector2 size = kSize);
};

}  // namespace game

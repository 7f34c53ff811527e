// Marks where the level canvas shows its header text.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class HeaderTextTutorialPosition final : public platform::Component {
  public:
    // The x and y of its local position.
    platform::Vector2 GetPosition() const;
};

}  // namespace game

// Anything in the run that a theme recolours: it names the slot it takes and tweens to
// the slot's colour.
#pragma once

#include "game/gameplay/themes/color_type.h"
#include "platform/core/math.h"

namespace game {

class IColorChanger {
  public:
    virtual ~IColorChanger() = default;
    virtual ColorType GetColorType() const = 0;
    virtual void ChangeColor(platform::Color color, float duration) = 0;
};

}  // namespace game

// One colour of a theme: the slot it fills and its RGBA value.
#pragma once

#include "game/gameplay/themes/color_type.h"
#include "platform/core/math.h"

namespace game {

struct ColorDefinition {
    ColorType type = ColorType::Road;
    platform::Color color;
};

}  // namespace game

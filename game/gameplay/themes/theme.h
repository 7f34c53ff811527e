// A colour theme of the run: a colour for each slot and the background picture.
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/themes/color_definition.h"
#include "platform/render/sprite.h"

namespace game {

struct Theme {
    std::string name;
    std::vector<ColorDefinition> colorDefinitions;
    const platform::Sprite* backGroundSprite = nullptr;

    // The first definition of that slot, or nullptr when the theme has none.
    const ColorDefinition* Find(ColorType type) const;
};

}  // namespace game

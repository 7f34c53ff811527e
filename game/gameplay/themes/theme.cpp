/*
 * Scans a theme's colours in order for a slot.
 */
#include "game/gameplay/themes/theme.h"

namespace game {

// The pointer leads into colorDefinitions, so don't keep it across changes to that list.
const ColorDefinition* Theme::Find(ColorType type) const {
    for (const ColorDefinition& definition : colorDefinitions)
        if (definition.type == type)
            return &definition;
    return nullptr;
}

}  // namespace game

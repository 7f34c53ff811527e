/*
 * Measures a shape's unscaled world size, with a fixed ring diameter for the ring and its arcs and
 * the atlas sprite's size otherwise.
 */
#include "game/foundation/player/skin_look.h"

#include <algorithm>

#include "platform/render/sprite_atlas.h"

namespace game {

float SkinLook::ShapeExtent(const std::string& shape) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (shape == "ring" || shape.rfind("arc_", 0) == 0)
        return 2 * platform::SpriteAtlas::kRingOuterRadius;
    const platform::Sprite* sprite = platform::SpriteAtlas::Shared().Find(shape);
    // A name the atlas does not hold measures 1, not 0.
    if (!sprite)
        return 1;
    platform::Vector2 size = sprite->worldSize();
    return std::max(size.x, size.y);
}

}  // namespace game

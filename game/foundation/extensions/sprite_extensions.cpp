/*
 * Reads a sprite renderer's current colour, derives one with a single property replaced and writes
 * it back through SetColor. The pointer is dereferenced unchecked, so it must not be null.
 */
#include "game/foundation/extensions/sprite_extensions.h"

#include "game/foundation/math/color_extensions.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void SpriteExtensions::SetAlpha(platform::SpriteRenderer* sprite, float a) {
    sprite->SetColor(sprite->color().WithAlpha(a));
}

void SpriteExtensions::SetColorV(platform::SpriteRenderer* sprite, float v) {
    sprite->SetColor(ColorExtensions::V(sprite->color(), v));
}

void SpriteExtensions::SetColorS(platform::SpriteRenderer* sprite, float s) {
    sprite->SetColor(ColorExtensions::S(sprite->color(), s));
}

}  // namespace game

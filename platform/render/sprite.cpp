/*
 * Derives a sprite's world box and texture coordinates from its pixel rectangle, scale and pivot;
 * the constructor replaces a scale that is not above zero with 100.
 */
#include "platform/render/sprite.h"

#include "platform/render/texture.h"

namespace platform {

Sprite::Sprite(std::string name, const Texture2D* texture, Rect textureRect, float pixelsPerUnit,
               Vector2 pivot, SpriteBorder border)
    : name_(std::move(name)),
      texture_(texture),
      rect_(textureRect),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      pivot_(pivot),
      border_(border) {}

Bounds Sprite::bounds() const {
    Vector2 size = worldSize();
    // With pivot (0.5, 0) and height 2 the centre is (0, 1), one unit above the pivot.
    Vector2 center{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y};
    return {Vector3(center), Vector3(size.x, size.y, 0)};
}

Vector2 Sprite::uvMin() const {
    if (!texture_)
        return {0, 0};
    return {rect_.x / texture_->width(), rect_.y / texture_->height()};
}

Vector2 Sprite::uvMax() const {
    if (!texture_)
        return {1, 1};
    return {(rect_.x + rect_.width) / texture_->width(),
            (rect_.y + rect_.height) / texture_->height()};
}

}  // namespace platform

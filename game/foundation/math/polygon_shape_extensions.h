// Gives a polygon collider the outline of a sprite.
#pragma once

namespace platform {
class PolygonCollider2D;
class Sprite;
}  // namespace platform

namespace game {

class PolygonShapeExtensions {
  public:
    PolygonShapeExtensions() = delete;

    // One collider path per physics shape of the sprite, in order.
    static void UpdatePhysicsShape(platform::PolygonCollider2D* col,
                                   const platform::Sprite* sprite);
};

}  // namespace game

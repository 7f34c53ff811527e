// The arc of a target: its sprite, and a polygon collider rebuilt from the sprite's
// physics outline whenever the visual changes.
#pragma once

#include <vector>

#include "game/gameplay/targets/target_area_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class PolygonCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace game {

class TargetArea final : public platform::Component {
  public:
    // Places and shows the arc; the finish is drawn opaque white. The collider is off
    // until the end of the frame, when it takes the new outline.
    void ChangeVisual(const TargetAreaData& data);
    void ChangeColor(platform::Color color, float duration);
    void SetSprite(const platform::Sprite* sprite);
    // Enabling fades the arc in over 0.15 s.
    void ToggleSprite(bool isEnable);

    platform::SpriteRenderer* SpriteView();
    platform::PolygonCollider2D* PolygonCollider();

  private:
    void UpdatePolygonColliderAsync();

    platform::SpriteRenderer* _spriteView = nullptr;
    platform::PolygonCollider2D* _polygonCollider = nullptr;
    std::vector<platform::Vector2> physicsShape;
};

}  // namespace game

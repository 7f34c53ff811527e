/*
 * Shows one arc and keeps its collider in step with its sprite. ChangeVisual sets position and
 * sprite, then switches the collider off and starts a routine that copies the sprite's outline at
 * the end of the frame. Colour and visibility changes leave the collider alone.
 */
#include "game/gameplay/targets/target_area.h"

#include "platform/async/routine.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {
namespace {

platform::Routine RebuildCollider(platform::Ref<TargetArea> area) {
    co_await platform::Tasks::EndOfFrame();
    // The area can be destroyed during the wait, so the handle is tested before use.
    if (!area)
        co_return;
    platform::SpriteRenderer* view = area->SpriteView();
    platform::PolygonCollider2D* collider = area->PolygonCollider();
    if (!view || !collider)
        co_return;
    const platform::Sprite* sprite = view->sprite();
    // A sprite without a physics shape leaves the old path in place, and the collider still comes
    // back on.
    if (sprite && sprite->GetPhysicsShapeCount() > 0) {
        const std::vector<platform::Vector2>& outline = sprite->GetPhysicsShape(0);
        collider->SetPath(0, outline);
    }
    collider->SetEnabled(true);
}

}  // namespace

platform::SpriteRenderer* TargetArea::SpriteView() {
    // Looked up on first use and then kept. A failed lookup gives null and is tried again on the
    // next call, so callers test the result.
    if (!_spriteView)
        _spriteView = GetComponent<platform::SpriteRenderer>();
    return _spriteView;
}

platform::PolygonCollider2D* TargetArea::PolygonCollider() {
    if (!_polygonCollider)
        _polygonCollider = GetComponent<platform::PolygonCollider2D>();
    return _polygonCollider;
}

void TargetArea::ChangeVisual(const TargetAreaData& data) {
    transform()->SetLocalPosition({data.localPos.x, data.localPos.y, 0});
    SetSprite(data.visual);
    if (data.isFinish && SpriteView())
        SpriteView()->SetColor(platform::Color::White());
    UpdatePolygonColliderAsync();
}

void TargetArea::UpdatePolygonColliderAsync() {
    platform::PolygonCollider2D* collider = PolygonCollider();
    if (!collider)
        return;
    collider->SetEnabled(false);
    // An inactive object starts no routine and its collider is left off here. TargetManager
    // activates a target before AssignData, which leads to this point.
    if (!gameObject()->activeInHierarchy())
        return;
    // Two changes in one frame leave a single rebuild, which reads the latest sprite.
    platform::Routines::StopAll(this);
    platform::Routines::Start(this, RebuildCollider(platform::Ref<TargetArea>(this)));
}

void TargetArea::ChangeColor(platform::Color color, float duration) {
    platform::SpriteRenderer* view = SpriteView();
    if (!view)
        return;
    // A fade still running would overwrite the new colour.
    platform::Tweens::KillTarget(*view);
    if (duration <= 0) {
        view->SetColor(color);
        return;
    }
    platform::TweenColor(view, color, duration);
}

void TargetArea::SetSprite(const platform::Sprite* sprite) {
    if (platform::SpriteRenderer* view = SpriteView())
        view->SetSprite(sprite);
}

void TargetArea::ToggleSprite(bool isEnable) {
    platform::SpriteRenderer* view = SpriteView();
    if (!view)
        return;
    view->SetEnabled(isEnable);
    if (isEnable) {
        view->SetAlpha(0);
        platform::TweenAlpha(view, 1, 0.15f);
    }
}

}  // namespace game

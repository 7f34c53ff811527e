/*
 * Passes a picture or an alpha to the sprite renderer of its object, through one lookup that the
 * other methods share; without a renderer the setters do nothing.
 */
#include "game/gameplay/themes/sprite_changer.h"

#include "platform/core/game_object.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

platform::SpriteRenderer* SpriteChanger::SpriteRenderer() {
    // An empty reference is looked up again, so a renderer added later is still found.
    if (!spriteRenderer.Get())
        spriteRenderer = gameObject()->GetComponent<platform::SpriteRenderer>();
    return spriteRenderer.Get();
}

void SpriteChanger::SetSprite(const platform::Sprite* sprite) {
    if (auto* r = SpriteRenderer())
        r->SetSprite(sprite);
}

void SpriteChanger::FadeSprite(float alpha) {
    if (auto* r = SpriteRenderer())
        r->SetAlpha(alpha);
}

platform::Tween SpriteChanger::FadeSpriteByTween(float alpha, float duration, platform::Ease ease) {
    auto* r = SpriteRenderer();
    // The caller gets a default Tween when there is nothing to fade.
    if (!r)
        return {};
    return platform::TweenAlpha(r, alpha, duration).SetEase(ease);
}

}  // namespace game

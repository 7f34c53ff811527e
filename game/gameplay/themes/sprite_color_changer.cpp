/*
 * Finds the sprite renderer on its own object on first use, then sets its colour or tweens it
 * linearly.
 */
#include "game/gameplay/themes/sprite_color_changer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void SpriteColorChanger::ChangeColor(platform::Color color, float duration) {
    if (!spriteRenderer.Get())
        spriteRenderer = gameObject()->GetComponent<platform::SpriteRenderer>();
    auto* r = spriteRenderer.Get();
    if (!r) {
        platform::Log::Warning("SpriteColorChanger on '" + gameObject()->name() +
                               "': no sprite renderer to colour");
        return;
    }
    // An earlier theme change may still be running; it has to stop even when the new colour is set
    // at once.
    platform::Tweens::KillTarget(*r);
    if (duration <= 0) {
        r->SetColor(color);
        return;
    }
    platform::TweenColor(r, color, duration).SetEase(platform::Ease::Linear);
}

}  // namespace game

/*
 * Colours the world text of its object through a shared lookup. The transparentAtStart flag ties
 * the two changes together: it forces alpha 0 on colour changes until a fade clears it.
 */
#include "game/gameplay/themes/text_color_changer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

platform::WorldText* TextColorChanger::Text() {
    if (!text.Get())
        text = gameObject()->GetComponent<platform::WorldText>();
    if (!text.Get())
        platform::Log::Warning("TextColorChanger on '" + gameObject()->name() +
                               "': no world text to colour");
    return text.Get();
}

void TextColorChanger::ChangeColor(platform::Color color, float duration) {
    auto* t = Text();
    if (!t)
        return;
    // Red, green and blue still follow the theme, so a hidden text later fades in with the current
    // colour.
    if (transparentAtStart)
        color.a = 0;
    platform::Tweens::KillTarget(*t);
    if (duration <= 0) {
        t->SetColor(color);
        return;
    }
    platform::TweenColor(t, color, duration).SetEase(platform::Ease::Linear);
}

platform::Tween TextColorChanger::ChangeFade(float alpha, float duration) {
    // Cleared before the lookup, so the flag ends even if there is no text.
    transparentAtStart = false;
    auto* t = Text();
    if (!t)
        return {};
    return platform::TweenAlpha(t, alpha, duration).SetEase(platform::Ease::Linear);
}

}  // namespace game

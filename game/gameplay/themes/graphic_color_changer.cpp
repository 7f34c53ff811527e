/*
 * Finds the graphic on its own object on first use, then sets its colour or starts a linear tween
 * towards it.
 */
#include "game/gameplay/themes/graphic_color_changer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void GraphicColorChanger::ChangeColor(platform::Color color, float duration) {
    if (!graphic.Get())
        graphic = gameObject()->GetComponent<platform::Graphic>();
    platform::Graphic* g = graphic.Get();
    if (!g) {
        platform::Log::Warning("GraphicColorChanger on '" + gameObject()->name() +
                               "': no graphic to colour");
        return;
    }
    // Comes before both branches: a tween left running would write over a colour set at once.
    platform::Tweens::KillTarget(*g);
    if (duration <= 0) {
        g->SetColor(color);
        return;
    }
    platform::TweenColor(g, color, duration).SetEase(platform::Ease::Linear);
}

}  // namespace game

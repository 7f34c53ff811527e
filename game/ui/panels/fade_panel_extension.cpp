/*
 * Sets a canvas group's alpha once at initialisation and tweens it to the value of the given
 * direction whenever the base starts a transition.
 */
#include "game/ui/panels/fade_panel_extension.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void FadePanelExtension::ApplyStartValue() {
    if (platform::CanvasGroup* group = CanvasGroup())
        group->SetAlpha(isVisibleAtStart ? appearFade : disappearFade);
}

float FadePanelExtension::BuildTransition(const platform::Sequence& sequence, bool appearing,
                                          float duration) {
    if (platform::CanvasGroup* group = CanvasGroup()) {
        sequence.Append(
            platform::TweenAlpha(group, appearing ? appearFade : disappearFade, duration)
                .SetEase(appearing ? appearEase : disappearEase)
                .SetId(InstanceID()));
    }
    // Returned even without a canvas group: nothing is tweened then, but the transition still ends
    // after its duration.
    return duration;
}

}  // namespace game

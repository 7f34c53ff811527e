/*
 * Sizes the panel's rectangle to a square. ApplyStartValue writes one of the two sizes directly,
 * while BuildTransition appends a tween toward the size for the requested direction to the
 * sequence it is given. Both take the rectangle from PanelRect() and skip the sizing when there is
 * none.
 */
#include "game/ui/panels/rect_size_panel_extension.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void RectSizePanelExtension::ApplyStartValue() {
    // Set at once: a zero-length tween would show the wrong size for a frame.
    float s = isActiveAtStart ? appearSize : disappearSize;
    if (platform::RectTransform* rect = PanelRect())
        rect->SetSizeDelta({s, s});
}

float RectSizePanelExtension::BuildTransition(const platform::Sequence& sequence, bool appearing,
                                              float duration) {
    if (platform::RectTransform* rect = PanelRect()) {
        float s = appearing ? appearSize : disappearSize;
        sequence.Append(platform::TweenSize(rect, {s, s}, duration, false)
                            .SetEase(appearing ? appearEase : disappearEase)
                            .SetId(InstanceID()));
    }
    // The duration is returned even when there was no rectangle and nothing was appended.
    return duration;
}

}  // namespace game

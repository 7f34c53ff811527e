/*
 * Scales the object's own transform, either directly for the start value or by a tween appended to
 * the given sequence; the tween carries InstanceID() as its id, which ties it to this extension.
 */
#include "game/ui/panels/scale_panel_extension.h"

#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"

namespace game {

void ScalePanelExtension::ApplyStartValue() {
    transform()->SetLocalScale(isVisibleAtStart ? appearScale : disappearScale);
}

float ScalePanelExtension::BuildTransition(const platform::Sequence& sequence, bool appearing,
                                           float duration) {
    sequence.Append(
        platform::TweenScale(transform(), appearing ? appearScale : disappearScale, duration)
            .SetEase(appearing ? appearEase : disappearEase)
            .SetId(InstanceID()));
    return duration;
}

}  // namespace game

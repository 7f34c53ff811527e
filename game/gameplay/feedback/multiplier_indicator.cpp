/*
 * Swings the needle with an endless tween on its local x and turns trigger entries into multiplier
 * reports. The tween carries the transform as its id, so start, stop and destroy all end it by
 * that key. Stopping emits nothing, so the last reported value stands.
 */
#include "game/gameplay/feedback/multiplier_indicator.h"

#include "game/gameplay/feedback/multiplier.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void MultiplierIndicator::StartIndicator() {
    // Ends a swing still running, so a second start never leaves two tweens pulling on the same x.
    platform::Tweens::Kill(transform());
    platform::TweenLocalPositionX(transform(), kSwingToX, kSwingSeconds)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetId(transform());
}

void MultiplierIndicator::StopIndicator() {
    platform::Tweens::Kill(transform());
}

void MultiplierIndicator::OnTriggerEnter2D(platform::Collider2D* other) {
    if (!other)
        return;
    if (auto* slot = other->gameObject()->GetComponent<Multiplier>())
        multiplyValueChanged.Emit(slot->MultiplyValue());
}

void MultiplierIndicator::OnDestroy() {
    // The loop has no end of its own, so it is killed here before it can outlive the transform it
    // moves.
    platform::Tweens::Kill(transform());
}

}  // namespace game

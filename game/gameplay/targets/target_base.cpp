/*
 * Holds what the arcs share: their parts, key and letter state, turning and the reset between
 * uses. The hasKey and hasLetter flags steer showing and hiding, and Cleanup clears both after
 * using them.
 */
#include "game/gameplay/targets/target_base.h"

#include "game/gameplay/letters/clickable_key.h"
#include "game/gameplay/letters/clickable_letter.h"
#include "game/gameplay/targets/target_area.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void TargetBase::SetParts(platform::SpriteRenderer* view, TargetArea* area, ClickableKey* keyObject,
                          ClickableLetter* letterObject) {
    spriteView = view;
    targetArea = area;
    key = keyObject;
    letter = letterObject;
    if (letterObject)
        letterObject->parentTarget = this;
}

void TargetBase::Start() {
    if (staticHealthTaken_)
        return;
    // Taken once, so StaticHealth still reports the starting value after hits have lowered health.
    staticHealthTaken_ = true;
    staticHealth_ = health;
}

void TargetBase::ShowKey(IKeyCollector* collector) {
    // A target carrying a letter gets no key.
    if (!key || hasLetter)
        return;
    key->Show(collector);
    hasKey = true;
}

void TargetBase::ShowLetter(char value) {
    ClickableLetter* l = letter.Get();
    if (!l)
        return;
    l->Show(value);
    hasLetter = true;
}

void TargetBase::HideLetter() {
    // Acts on a letter the target does not count as carried; a carried one is hidden by Cleanup.
    if (ClickableLetter* l = letter.Get(); l && !hasLetter)
        l->Hide(true);
}

void TargetBase::Cleanup() {
    platform::Tweens::KillTarget(*transform());
    // Listeners must connect again after each Cleanup.
    onTargetClear.DisconnectAll();
    if (hasKey && key)
        key->Hide();
    hasKey = false;
    if (ClickableLetter* l = letter.Get(); l && hasLetter)
        l->Hide(false);
    hasLetter = false;
}

void TargetBase::ChangeVisual(const TargetAreaData& data) {
    if (targetArea)
        targetArea->ChangeVisual(data);
}

void TargetBase::SetSpeed(float speed) {
    speed_ = speed;
    if (speed == 0)
        return;
    // Each one-second loop adds speed degrees to the last, so 60 turns 60 degrees a second without
    // end and -60 turns the other way.
    platform::TweenLocalRotation(transform(), speed, 1.0f)
        .SetRelative()
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Incremental);
}

}  // namespace game

/*
 * Runs a letter through its cycle: shown and swaying on a target, tapped, flying off, then put
 * back hidden. A tap detaches the letter and starts the tweens; the end of the shrink starts
 * HideAsync, which waits and calls Reset. The isMoving flag covers the flight and makes Show, Hide
 * and further taps leave the letter alone until it lands.
 */
#include "game/gameplay/letters/clickable_letter.h"

#include <string>

#include "game/gameplay/letters/letter_manager.h"
#include "game/gameplay/targets/target_base.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ClickableLetter::Show(char c) {
    if (routine.IsRunning())
        routine.Stop();
    if (isMoving)
        return;  // still flying from the last tap: it comes back by itself
    letter = c;
    gameObject()->SetActive(true);
    if (platform::GameObject* b = bubble.Get())
        b->SetActive(true);
    platform::WorldText* text = letterText.Get();
    if (!text)
        return;
    text->SetText(std::string(1, c));
    platform::Transform* t = text->transform();
    platform::Tweens::KillTarget(*t);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    // Starts at 10 degrees and turns by a relative -20, so the yoyo sways the letter between 10
    // and -10.
    t->SetLocalRotation(10);
    platform::TweenLocalRotation(t, -20, 1)
        .SetRelative()
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

// In flight the object is still active, but the letter no longer counts as shown.
bool ClickableLetter::IsShown() const {
    return gameObject()->activeSelf() && !isMoving;
}

void ClickableLetter::LateUpdate() {
    // Upright while the target turns with the ring.
    transform()->SetRotation(0);
}

void ClickableLetter::OnClickDown() {
    if (isMoving || !gameObject()->activeInHierarchy())
        return;
    MoveLetter();
    if (auto* manager = platform::FindObjectOfType<LetterManager>())
        manager->LetterCollected();
}

void ClickableLetter::MoveLetter() {
    if (routine.IsRunning())
        routine.Stop();
    isMoving = true;
    // Without a parent the local position is a world position, so the home stored earlier is kept.
    if (transform()->parent())
        homePosition = transform()->localPosition();
    if (platform::GameObject* b = bubble.Get())
        b->SetActive(false);
    // Off the target, where it stays in the world while the ring turns on.
    transform()->SetParent(nullptr, true);
    platform::WorldText* text = letterText.Get();
    if (!text) {
        isMoving = false;
        Reset();
        return;
    }
    platform::Transform* t = text->transform();
    platform::Tweens::KillTarget(*t);
    platform::TweenPosition(t, kFlyTo, kFlySeconds).SetEase(platform::Ease::InOutSine);
    platform::Ref<ClickableLetter> self(this);
    // The shrink ends 0.15 + 0.3 = 0.45 s after the tap, and HideAsync adds 0.3 s, so Reset comes
    // at about 0.75 s, after the 0.5 s flight is over.
    platform::TweenScale(t, 0.0f, kShrinkSeconds)
        .SetEase(platform::Ease::InOutSine)
        .SetDelay(kShrinkDelay)
        .OnComplete([self] {
            ClickableLetter* l = self.Get();
            if (!l)
                return;
            // Cleared before the routine starts, because HideAsync returns at once while it is
            // set.
            l->isMoving = false;
            l->routine = platform::Routines::Start(l, HideAsync(self));
        });
}

void ClickableLetter::Hide(bool isInstant) {
    if (isInstant) {
        if (!isMoving)
            Reset();
        return;
    }
    // An inactive letter is reset directly instead of through a routine with a delay.
    if (!gameObject()->activeInHierarchy()) {
        Reset();
        return;
    }
    routine = platform::Routines::Start(this, HideAsync(platform::Ref<ClickableLetter>(this)));
}

platform::Routine ClickableLetter::HideAsync(platform::Ref<ClickableLetter> self) {
    // A letter in flight is put back by its own landing.
    if (!self || self->isMoving)
        co_return;
    platform::WaitAwaiter wait = platform::Tasks::Delay(kHideDelay);
    co_await wait;
    // The letter may have been destroyed during the wait, so the handle is tested again.
    if (self)
        self->Reset();
}

void ClickableLetter::Reset() {
    TargetBase* target = parentTarget.Get();
    platform::Transform* to = target ? target->transform() : nullptr;
    if (!to) {
        // Its target went with its scene: nothing to go back to.
        platform::Destroy(gameObject());
        return;
    }
    if (transform()->parent() != to) {
        transform()->SetParent(to, false);
        transform()->SetLocalPosition(homePosition);
    }
    // The flight leaves the text shrunk to zero and away from the bubble; both are undone here for
    // the next Show.
    if (platform::WorldText* text = letterText.Get()) {
        platform::Tweens::KillTarget(*text->transform());
        text->transform()->SetLocalScale({1, 1, 1});
        text->transform()->SetLocalPosition({0, 0, 0});
    }
    if (platform::GameObject* b = bubble.Get())
        b->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace game

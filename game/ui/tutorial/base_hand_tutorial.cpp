/*
 * Runs the life of a hand hint: fade in, repeated motion, fade out, destruction. PreAppear places
 * the hint and starts the fade, whose completion calls PlayHandAnimation for the first loop. A
 * derived class builds that loop between BeginLoop and EndLoop, and EndLoop's completion callback
 * asks for the next one. The loop's tweens carry the hand container as their id, while the fades
 * have the canvas group as their target, so each kind can be stopped without the other. Callbacks
 * and the text coroutine hold a Ref and test it, since the hint may be gone by then.
 */
#include "game/ui/tutorial/base_hand_tutorial.h"

#include "game/foundation/extensions/sequence_extensions.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

// --- appear positions ---

platform::Vector2 BaseHandTutorial::AppearPosition() {
    // This also keeps the modulo below from dividing by zero.
    if (appearPositions.empty())
        return {0, 0};
    if (appearInOrder) {
        // With three positions and the index at 0, successive calls give 1, 2, 0. The modulo also
        // brings the index back into range after the list has been replaced by a shorter one.
        currentPositionIndex =
            (currentPositionIndex + 1) % static_cast<int>(appearPositions.size());
        return appearPositions[static_cast<std::size_t>(currentPositionIndex)];
    }
    return SequenceExtensions::GetRandom(appearPositions);
}

// --- text ---

void BaseHandTutorial::ShowBubble(bool show) {
    if (platform::Image* bubble = textArea.Get())
        bubble->gameObject()->SetActive(show);
}

void BaseHandTutorial::SetText(std::string targetText, bool withAnimation) {
    // An empty string counts as blank too, because the search then finds nothing.
    const bool blank = targetText.find_first_not_of(" \t\r\n") == std::string::npos;
    ShowBubble(!blank);
    // An inactive hint gets the bubble's visibility updated but not the text, since the text is
    // stored by the routine.
    if (!textArea || !isActiveAndEnabled())
        return;
    platform::Routines::Start(this, CRUpdateText(std::move(targetText), withAnimation));
}

platform::Routine BaseHandTutorial::CRUpdateText(std::string targetText, bool withAnimation) {
    // Hands over a Ref instead of the bare pointer, so that the coroutine can notice that the hint
    // is gone.
    return TextRoutine(platform::Ref<BaseHandTutorial>(this), std::move(targetText), withAnimation);
}

// Static, so that nothing in the body uses `this` after the wait. The text is taken by value and
// so lives in the coroutine's own frame.
platform::Routine BaseHandTutorial::TextRoutine(platform::Ref<BaseHandTutorial> self,
                                                std::string targetText, bool withAnimation) {
    self->text = targetText;
    if (platform::Text* element = self->textElement.Get())
        element->SetText(targetText);
    platform::RectTransform* bubble = platform::RectTransform::Of(self->textArea->gameObject());
    bubble->SetAnchoredPosition(self->textOffset);
    platform::WaitAwaiter frame = platform::Tasks::NextFrame();
    // The text is set before the wait and measured after it.
    co_await frame;
    // The hint or its bubble may have been destroyed during the wait, so both are tested again and
    // the rect is fetched anew.
    if (!self || !self->textArea)
        co_return;
    bubble = platform::RectTransform::Of(self->textArea->gameObject());
    if (platform::Text* element = self->textElement.Get()) {
        platform::Vector2 size = element->GetPreferredValues();
        // A text of 200 x 40 gives a bubble of 270 x 54, which leaves a margin around it.
        bubble->SetSizeDelta({size.x * kBubbleScale, size.y * kBubbleScale});
        platform::RectTransform::Of(element->gameObject())->SetSizeDelta(size);
    }
    if (auto* fitter = self->GetComponent<platform::ContentSizeFitter>()) {
        fitter->SetLayoutVertical();
        fitter->SetLayoutHorizontal();
    }
    // Must follow the size changes above, or the layout would be computed from the old sizes.
    platform::LayoutRebuilder::Rebuild(self->PanelRect());
    if (withAnimation) {
        // The punch is a tenth of the current scale, so it looks the same on a large or a small
        // bubble.
        platform::Vector3 s = bubble->transform()->localScale();
        platform::TweenPunchScale(bubble->transform(), s * 0.1f, 0.1f, 10, 1);
    }
}

// --- transitions ---

void BaseHandTutorial::Initialize() {
    BasePanel::Initialize();
    // The call is virtual, so a derived hint gets its own defaults here.
    SetDefaults();
}

// Overwrites the settings, so a caller must set its own values after Initialize or OnSpawn and
// before the hint appears. The current position index is left as it is, so a reused hint carries
// on from there.
void BaseHandTutorial::SetDefaults() {
    duration = 1;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    repeatType = game::RepeatType::PingPong;
    text.clear();
    textOffset = {0, -150};
    ease = platform::Ease::InOutSine;
    appearPositions = {{0, 0}};
    appearInOrder = true;
    RefitImages();
}

void BaseHandTutorial::RefitImages() {
    platform::Image* hand = handImage.Get();
    platform::Image* shadow = shadowImage.Get();
    if (!hand || !shadow)
        return;
    hand->SetNativeSize();
    shadow->SetNativeSize();
    // Hand and shadow turn around the fingertip: the hand sprite's pivot.
    // The atlas keeps pivots as fractions of the sprite already.
    if (const platform::Sprite* sprite = hand->sprite()) {
        // The shadow takes the pivot of the hand's sprite, not of its own, so the two stay aligned
        // when rotated.
        platform::RectTransform::Of(hand->gameObject())->SetPivot(sprite->pivot());
        platform::RectTransform::Of(shadow->gameObject())->SetPivot(sprite->pivot());
    }
}

platform::RectTransform* BaseHandTutorial::ShadowRect() const {
    platform::Image* shadow = shadowImage.Get();
    return shadow ? platform::RectTransform::Of(shadow->gameObject()) : nullptr;
}

void BaseHandTutorial::OnSpawn() {
    StopLoop();
    SetDefaults();
}

void BaseHandTutorial::OnDespawn() {
    StopLoop();
    SetDefaults();
}

void BaseHandTutorial::StopLoop() {
    // Matches the id that BeginLoop gives the sequence. The fades have no such id and keep
    // running.
    if (handContainer)
        platform::Tweens::Kill(handContainer.Get());
}

void BaseHandTutorial::OnDestroy() {
    BasePanel::OnDestroy();
    StopLoop();
}

// Applies the settings to the objects before the fade, so the hint is already in place when it
// becomes visible.
void BaseHandTutorial::PreAppear() {
    BasePanel::PreAppear();
    if (platform::RectTransform* container = handContainer.Get())
        container->transform()->SetLocalScale({scale, scale, 1});
    if (platform::Image* hand = handImage.Get())
        hand->transform()->SetLocalRotation(rotation);
    if (platform::Image* shadow = shadowImage.Get())
        shadow->transform()->SetLocalRotation(rotation);
    if (platform::RectTransform* rect = SelfRect())
        rect->SetAnchoredPosition(AppearPosition());
    if (platform::CanvasGroup* group = CanvasGroup()) {
        // Stops a fade still running on this group, which would otherwise pull the alpha against
        // the new one. SetTarget below makes the new fade findable in the same way.
        platform::Tweens::KillTarget(*group);
        platform::Ref<BaseHandTutorial> self(this);
        platform::TweenAlpha(group, 1, kFadeSeconds).SetTarget(group).OnComplete([self] {
            if (BaseHandTutorial* hint = self.Get())
                hint->PlayHandAnimation(true);
        });
    }
    if (textArea) {
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            ShowBubble(false);
        else
            SetText(text, false);
    }
}

void BaseHandTutorial::PreDisappear() {
    BasePanel::PreDisappear();
    // The hand freezes where it is and fades out with the rest.
    StopLoop();
    DestroyAfterFade();
}

// Shared by both endings: with a canvas group the hint is reset and destroyed after the fade,
// without one at once.
void BaseHandTutorial::DestroyAfterFade() {
    platform::CanvasGroup* group = CanvasGroup();
    platform::Ref<BaseHandTutorial> self(this);
    auto finish = [self] {
        if (BaseHandTutorial* hint = self.Get()) {
            hint->SetDefaults();
            platform::Destroy(hint->gameObject());
        }
    };
    if (!group) {
        finish();
        return;
    }
    platform::Tweens::KillTarget(*group);
    platform::TweenAlpha(group, 0, kFadeSeconds).SetTarget(group).OnComplete(finish);
}

// --- the loop ---

platform::Sequence BaseHandTutorial::BeginLoop(bool isFirst, platform::Vector2 next) {
    // Ends the previous loop first, so that two sequences do not move the same container.
    StopLoop();
    platform::Sequence sequence = platform::Tweens::NewSequence(*this);
    // StopLoop finds the sequence by this id.
    sequence.SetId(handContainer.Get());
    // A loop stopped halfway can leave the container at its pressed scale.
    if (platform::RectTransform* container = handContainer.Get())
        container->transform()->SetLocalScale({scale, scale, 1});
    // The move doubles as the pause between loops: it lasts delayBetweenLoops, 0.5 s by default.
    // The first loop skips it because PreAppear has already placed the hint.
    if (!isFirst)
        if (platform::RectTransform* rect = SelfRect())
            sequence.Append(platform::TweenAnchoredPosition(rect, next, delayBetweenLoops));
    platform::Image* hand = handImage.Get();
    platform::Image* shadow = shadowImage.Get();
    if (repeatType == game::RepeatType::PingPong) {
        if (hand)
            hand->SetAlpha(1);
        if (shadow)
            shadow->SetAlpha(kShadowAlpha);
    } else if (hand && shadow) {
        // In a Restart loop this comes after the move, so the hand travels while faded out and
        // reappears at the new place.
        sequence.Append(platform::TweenAlpha(hand, 1, kFadeSeconds));
        sequence.Join(platform::TweenAlpha(shadow, kShadowAlpha, kFadeSeconds));
    }
    return sequence;
}

void BaseHandTutorial::EndLoop(const platform::Sequence& sequence) {
    platform::Image* hand = handImage.Get();
    platform::Image* shadow = shadowImage.Get();
    if (repeatType == game::RepeatType::Restart && hand && shadow) {
        sequence.Append(platform::TweenAlpha(hand, 0, kFadeSeconds));
        sequence.Join(platform::TweenAlpha(shadow, 0, kFadeSeconds));
    }
    platform::Ref<BaseHandTutorial> self(this);
    // Each completed sequence starts its successor, so the chain lasts until the sequence is
    // killed or the hint is disappearing. A sequence that loops without end must not rely on this.
    sequence.OnComplete([self] {
        if (BaseHandTutorial* hint = self.Get(); hint && !hint->IsDisappearing())
            hint->PlayHandAnimation(false);
    });
}

}  // namespace game

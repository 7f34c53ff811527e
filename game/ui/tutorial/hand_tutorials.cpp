/*
 * Defines the motion of each hand hint as one tween sequence per loop, except for the figure
 * eight, which an animator plays. A sequence opens with BeginLoop, which handles the delay and the
 * hand's alpha, and closes with EndLoop, which schedules the next play. The endless back-and-forth
 * slide skips EndLoop. Append starts a new step and Join adds a tween to the current one, so the
 * order of the calls is the order of the motion. The SetDefaults overrides run the base version
 * first and then change what differs.
 */
#include "game/ui/tutorial/hand_tutorials.h"

#include "game/foundation/extensions/sequence_extensions.h"
#include "platform/core/game_object.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {
namespace {

constexpr float kPressSeconds = 0.25f;
constexpr float kPressScale = 0.8f;
// Pressing halves the shadow's offset from the hand, and releasing restores it.
constexpr platform::Vector2 kShadowPressed{-5, -5};
constexpr platform::Vector2 kShadowReleased{-10, -10};

}  // namespace

// --- tap ---

void TapHandTutorial::SetDefaults() {
    // The base call must come first, because it would overwrite the values below.
    BaseHandTutorial::SetDefaults();
    duration = 0.3f;
    delayBetweenLoops = 0.3f;
}

void TapHandTutorial::PlayHandAnimation(bool isFirst) {
    // BeginLoop ignores the position on the first play, but the index still moves on. With three
    // positions in order and the index at 0, the hint appears at 1, the first play takes 2 without
    // moving, and the second moves to 0.
    platform::Vector2 next = AppearPosition();  // read on every play, the first included
    platform::Sequence sequence = BeginLoop(isFirst, next);
    platform::Transform* container = handContainer->transform();
    platform::RectTransform* shadow = ShadowRect();
    // The press is relative to the hint's own scale: 1.5 shrinks to 1.2. The shadow keeps its
    // fixed 0.25 s whatever the duration.
    sequence.Append(platform::TweenScale(container, kPressScale * scale, duration).SetEase(ease));
    if (shadow)
        sequence.Join(platform::TweenAnchoredPosition(shadow, kShadowPressed, kPressSeconds));
    sequence.Append(platform::TweenScale(container, scale, duration).SetEase(ease));
    if (shadow)
        sequence.Join(platform::TweenAnchoredPosition(shadow, kShadowReleased, kPressSeconds));
    EndLoop(sequence);
}

// --- tap and hold ---

void TapAndHoldHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 2;
}

void TapAndHoldHandTutorial::PlayHandAnimation(bool isFirst) {
    // Picks at random whatever appearInOrder says, and leaves the position index alone.
    platform::Vector2 next = SequenceExtensions::GetRandom(appearPositions);
    platform::Sequence sequence = BeginLoop(isFirst, next);
    platform::Transform* container = handContainer->transform();
    platform::RectTransform* shadow = ShadowRect();
    platform::RectTransform* circle =
        circleImage ? platform::RectTransform::Of(circleImage->gameObject()) : nullptr;
    // Each loop grows the circle from nothing, even if the last one was cut short.
    if (circle)
        circle->SetSizeDelta({0, 0});
    // Scales the hand and shadow images themselves and leaves the container's scale alone. The
    // first image found opens a step and the other joins it, so a missing hand still leaves the
    // shadow with a step of its own.
    auto images = [&](float to, bool join) {
        for (platform::Image* image : {handImage.Get(), shadowImage.Get()}) {
            if (!image)
                continue;
            platform::Tween t = platform::TweenScale(image->transform(), to, kPressSeconds);
            if (join)
                sequence.Join(t);
            else
                sequence.Append(t);
            join = true;
        }
    };
    images(kPressScale * scale, false);
    if (shadow)
        sequence.Join(platform::TweenAnchoredPosition(shadow, kShadowPressed, kPressSeconds));
    // The hold: the container shakes for the whole duration, 2 s by default.
    sequence.Append(platform::TweenShakeRotation(container, duration, 30, 4, 90, true));
    if (circle) {
        // The circle's growth has its own time, which does not follow the duration setting.
        const float grow = repeatType == game::RepeatType::PingPong ? 4.0f : 2.0f;
        sequence.Join(platform::TweenSize(circle, {60, 60}, grow).SetEase(platform::Ease::OutQuad));
    }
    // The release opens a new step, which the circle's shrinking and the shadow's return join.
    images(scale, false);
    if (circle)
        sequence.Join(platform::TweenSize(circle, {0, 0}, kPressSeconds));
    if (shadow)
        sequence.Join(platform::TweenAnchoredPosition(shadow, kShadowReleased, kPressSeconds));
    EndLoop(sequence);
}

// --- slide ---

void SlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 0.5f;
    to = {200, 0};
    hasTapAnimation = true;
}

void SlideHandTutorial::PlayHandAnimation(bool isFirst) {
    // The hint's own position is passed as the next one, so the move before a later loop goes
    // nowhere and serves as a pause.
    platform::Sequence sequence = BeginLoop(isFirst, SelfRect()->anchoredPosition());
    platform::RectTransform* container = handContainer.Get();
    platform::RectTransform* shadow = ShadowRect();
    // The container moves relative to the hint, so the target is turned into an offset. A hint at
    // (100, 50) with a target of (200, 0) slides its container by (100, -50).
    const platform::Vector2 self = SelfRect()->anchoredPosition();
    // Puts the hand back at the start, since a Restart loop leaves it at the target.
    container->SetAnchoredPosition({0, 0});
    if (shadow)
        shadow->SetAnchoredPosition(kShadowReleased);
    // Centres the bubble over the slide horizontally: from x 0 to x 200 it stands at 100 plus the
    // text offset.
    if (textArea)
        platform::RectTransform::Of(textArea->gameObject())
            ->SetAnchoredPosition({(to.x - self.x) * 0.5f + textOffset.x, textOffset.y});
    if (hasTapAnimation) {
        sequence.Append(
            platform::TweenScale(container->transform(), kPressScale * scale, kPressSeconds));
        if (shadow)
            sequence.Join(platform::TweenAnchoredPosition(shadow, kShadowPressed, kPressSeconds));
    }
    sequence.Append(platform::TweenAnchoredPosition(container, to - self, duration).SetEase(ease));
    if (repeatType == game::RepeatType::PingPong) {
        if (hasTapAnimation) {
            sequence.Append(platform::TweenScale(container->transform(), scale, kPressSeconds));
            if (shadow)
                sequence.Join(
                    platform::TweenAnchoredPosition(shadow, kShadowReleased, kPressSeconds));
        }
        // Back and forth without end instead of a new loop.
        sequence.SetLoops(-1, platform::LoopType::Yoyo);
        // EndLoop is left out because an endless sequence does not complete. StopLoop ends it
        // through its id.
        return;
    }
    // The hand rests at the target for a moment before EndLoop fades it out.
    sequence.AppendInterval(0.2f);
    EndLoop(sequence);
}

// --- figure eight ---

void EightSlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 1.5f;
    textOffset = {0, -250};
}

// Does not use BeginLoop or EndLoop, so there is no sequence for StopLoop to kill and no further
// call from a completed loop.
void EightSlideHandTutorial::PlayHandAnimation(bool /*isFirst*/) {
    if (platform::Image* hand = handImage.Get())
        hand->SetAlpha(1);
    if (platform::Image* shadow = shadowImage.Get())
        shadow->SetAlpha(kShadowAlpha);
    if (platform::RectTransform* rect = SelfRect())
        rect->SetAnchoredPosition(AppearPosition());
    if (auto* animator = GetComponentInChildren<platform::Animator>()) {
        // A longer duration means a slower animation: 1.5 gives a speed of about 0.67. Zero or a
        // negative duration falls back to normal speed, which avoids dividing by zero.
        animator->SetSpeed(duration > 0 ? 1 / duration : 1);
        animator->Play("");
    }
}

}  // namespace game

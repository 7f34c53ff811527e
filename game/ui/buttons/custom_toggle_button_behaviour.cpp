/*
 * Keeps a ball, a background and two texts in step with the BaseToggleButton found on the same
 * object. Awake looks the toggle up, OnEnable subscribes to its on and off events, and Start
 * places everything for the current state without animation. From then on each event goes through
 * Slide, which tweens the parts that are assigned and skips the others.
 */
#include "game/ui/buttons/custom_toggle_button_behaviour.h"

#include "game/ui/buttons/base_toggle_button.h"
#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {
namespace {

constexpr float kSlideDuration = 0.2f;
constexpr float kSlideDelay = 0.05f;
constexpr float kTextFadeShare = 0.65f;

}  // namespace

BaseToggleButton* CustomToggleButtonBehaviour::Toggle() const {
    return baseToggleButton.Get();
}

void CustomToggleButtonBehaviour::Awake() {
    baseToggleButton = GetComponent<BaseToggleButton>();
}

void CustomToggleButtonBehaviour::OnEnable() {
    BaseToggleButton* toggle = baseToggleButton.Get();
    if (!toggle)
        return;
    // The callbacks capture this, so their tokens are kept for OnDisable to disconnect.
    onToken = toggle->OnToggleOnEvent().Connect([this] { SetOn(kSlideDuration, kSlideDelay); });
    offToken = toggle->OnToggleOffEvent().Connect([this] { SetOff(kSlideDuration, kSlideDelay); });
}

void CustomToggleButtonBehaviour::OnDisable() {
    onToken.Disconnect();
    offToken.Disconnect();
}

void CustomToggleButtonBehaviour::Start() {
    if (BaseToggleButton* toggle = baseToggleButton.Get())
        Initialize(toggle->ToggleState());
}

void CustomToggleButtonBehaviour::Initialize(bool state) {
    toggleState = state;
    platform::Transform* mark = (state ? ballOnPosition : ballOffPosition).Get();
    // The mark's local position is copied unconverted, so the ball and both marks must share one
    // parent space to line up.
    if (platform::Transform* b = ball.Get(); b && mark)
        b->SetLocalPosition(mark->localPosition());
    if (platform::Image* bg = background.Get())
        bg->SetColor(state ? onBackgroundColor : offBackgroundColor);
    if (platform::Text* shown = (state ? onText : offText).Get())
        shown->SetAlpha(1);
    if (platform::Text* hidden = (state ? offText : onText).Get())
        hidden->SetAlpha(0);
}

void CustomToggleButtonBehaviour::SetOn(float duration, float delay) {
    Slide(true, duration, delay);
}

void CustomToggleButtonBehaviour::SetOff(float duration, float delay) {
    Slide(false, duration, delay);
}

void CustomToggleButtonBehaviour::Slide(bool on, float duration, float delay) {
    // Set before the tweens run, so ToggleState() gives the target state while the ball is still
    // moving.
    toggleState = on;
    if (platform::Image* bg = background.Get())
        platform::TweenColor(bg, on ? onBackgroundColor : offBackgroundColor, duration)
            .SetDelay(delay);
    platform::Transform* mark = (on ? ballOnPosition : ballOffPosition).Get();
    if (platform::Transform* b = ball.Get(); b && mark)
        platform::TweenLocalPosition(b, mark->localPosition(), duration)
            .SetEase(platform::Ease::OutCubic)
            .SetDelay(delay);
    // A duration of 0.2 gives a fade of 0.13; with the same delay for all parts, the texts have
    // swapped before the ball arrives.
    float fade = duration * kTextFadeShare;
    if (platform::Text* t = onText.Get())
        platform::TweenAlpha(t, on ? 1.0f : 0.0f, fade).SetDelay(delay);
    if (platform::Text* t = offText.Get())
        platform::TweenAlpha(t, on ? 0.0f : 1.0f, fade).SetDelay(delay);
}

}  // namespace game

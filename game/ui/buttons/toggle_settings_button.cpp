/*
 * Runs the drawer from clicks and from a timer. Both paths end in Open or Close, which flip the
 * toggle state, start the two tweens and start or stop the timer; a call for the state already
 * held returns early.
 */
#include "game/ui/buttons/toggle_settings_button.h"

#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void ToggleSettingsButton::OnClick() {
    // A button that cannot be used leaves the drawer as it is but still passes the click to the
    // base.
    if (!IsInteractable()) {
        BaseButton::OnClick();
        return;
    }
    if (IsOpen())
        Close();
    else
        Open();
    BaseButton::OnClick();
    // Read after the flip, so listeners get the new state.
    RaiseToggled(IsOpen());
    UpdateButton();
}

void ToggleSettingsButton::Open() {
    if (IsOpen())
        return;
    SetToggleState(true);
    Animate(-180, maxSize);
    UpdateButton();
    // A timer left from an earlier opening would close this one too soon.
    platform::Routines::Stop(autoClose);
    autoClose = platform::Routines::Start(
        this, AutoClose(platform::Ref<ToggleSettingsButton>(this), autoCloseWaitTime));
}

void ToggleSettingsButton::Close() {
    if (!IsOpen())
        return;
    SetToggleState(false);
    Animate(180, minSize);
    UpdateButton();
    platform::Routines::Stop(autoClose);
}

void ToggleSettingsButton::Animate(float iconTurn, platform::Vector2 size) {
    if (platform::RectTransform* icon = iconTransform.Get()) {
        // A turn still under way ends first, so the icon always comes to rest on a half
        // turn however fast the clicks come.
        iconTurnTween.Complete();
        iconTurnTween = platform::TweenLocalRotation(icon->transform(), iconTurn, animDuration,
                                                     platform::RotateMode::FastBeyond360)
                            .SetRelative();
    }
    if (platform::RectTransform* parent = parentTransform.Get()) {
        // The target size is absolute, so this tween can be cut off midway, unlike the relative
        // turn.
        sizeTween.Kill();
        sizeTween = platform::TweenSize(parent, size, animDuration, true);
    }
}

platform::Routine ToggleSettingsButton::AutoClose(platform::Ref<ToggleSettingsButton> self,
                                                  float wait) {
    co_await platform::Tasks::Delay(wait);
    // The button may have gone during the wait.
    if (ToggleSettingsButton* button = self.Get())
        button->Close();
}

}  // namespace game

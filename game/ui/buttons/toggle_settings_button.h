// Opens and closes the small settings drawer: the drawer grows from minSize to maxSize
// while the icon turns half a turn, and closes by itself autoCloseWaitTime seconds (game
// time) after it opened unless a click closed it first. Starts closed.
#pragma once

#include "game/ui/buttons/base_toggle_button.h"
#include "platform/async/routine.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace platform {
class RectTransform;
}

namespace game {

class ToggleSettingsButton : public BaseToggleButton {
  public:
    platform::Ref<platform::RectTransform> iconTransform;
    platform::Ref<platform::RectTransform> parentTransform;
    float animDuration = 0.3f;
    float autoCloseWaitTime = 5;
    platform::Vector2 minSize{128, 128};
    platform::Vector2 maxSize{128, 256};

    bool IsOpen() const { return ToggleState(); }
    // Each only from the other state.
    void Open();
    void Close();

  protected:
    void OnClick() override;

  private:
    void Animate(float iconTurn, platform::Vector2 size);
    static platform::Routine AutoClose(platform::Ref<ToggleSettingsButton> self, float wait);

    platform::RoutineHandle autoClose;
    platform::Tween iconTurnTween;
    platform::Tween sizeTween;
};

}  // namespace game

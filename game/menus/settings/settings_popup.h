// The settings popup: the sound, music and vibration switches, the home button that
// leaves the run for the home screen, and the withdraw-consent button that opens the
// privacy layer's consent options.
#pragma once

#include "game/ui/buttons/base_button.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/object.h"

namespace game {

class SettingsPopup final : public BasePopup {
  public:
    // --- set by the template ---
    platform::Ref<BaseButton> homeButton;
    platform::Ref<BaseButton> withdrawConsentButton;
    platform::Ref<BaseButton> closeButton;

    void OnHomeButtonPressed();
    void OnWithdrawConsentButtonPressed();

  protected:
    void Initialize() override;
};

}  // namespace game

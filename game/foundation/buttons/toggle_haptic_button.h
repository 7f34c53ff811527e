// The haptics switch: its state is the player's haptics setting. Switching haptics off
// also silences the click's own pulse.
#pragma once

#include "game/foundation/buttons/preference_toggle_button.h"

namespace game {

class ToggleHapticButton : public PreferenceToggleButton {
  public:
    platform::Ref<platform::Image> image;
    const platform::Sprite* onSprite = nullptr;
    const platform::Sprite* offSprite = nullptr;

  protected:
    bool ReadPreference() const override;
    void WritePreference(bool value) override;
    void SetSprite() override;
};

}  // namespace game

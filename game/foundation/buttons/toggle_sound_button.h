// The sound switch: its state is the player's sound setting. Switching sound off stops
// every sound, the click's own included.
#pragma once

#include "game/foundation/buttons/preference_toggle_button.h"

namespace game {

class ToggleSoundButton : public PreferenceToggleButton {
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

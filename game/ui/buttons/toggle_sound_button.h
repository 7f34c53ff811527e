// The sound switch: its state is the player's sound setting. Switching sound off stops
// every sound, the click's own included.
#pragma once

#include "game/ui/buttons/preference_toggle_button.h"

namespace game {

class ToggleSoundButton : public SpriteToggleButton {
  protected:
    bool ReadPreference() const override;
    void WritePreference(bool value) override;
};

}  // namespace game

// The haptics switch: its state is the player's haptics setting. Switching haptics off
// also silences the click's own pulse.
#pragma once

#include "game/ui/buttons/preference_toggle_button.h"

namespace game {

class ToggleHapticButton : public SpriteToggleButton {
  protected:
    bool ReadPreference() const override;
    void WritePreference(bool value) override;
};

}  // namespace game

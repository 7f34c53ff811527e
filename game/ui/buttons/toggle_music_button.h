// The music switch: its state is the player's music setting (tracks fade out or in over
// a second when it flips). Shows no sprite of its own.
#pragma once

#include "game/ui/buttons/preference_toggle_button.h"

namespace game {

class ToggleMusicButton : public PreferenceToggleButton {
  protected:
    bool ReadPreference() const override;
    void WritePreference(bool value) override;
};

}  // namespace game

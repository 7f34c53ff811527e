// The classic endless switch: its state is the player's classic endless setting.
#pragma once

#include "game/ui/buttons/preference_toggle_button.h"

namespace game {

class ToggleModeButton : public SpriteToggleButton {
  protected:
    bool ReadPreference() const override;
    void WritePreference(bool value) override;
};

}  // namespace game

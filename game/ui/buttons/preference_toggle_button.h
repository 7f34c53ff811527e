// Base of the toggles bound to a player setting (haptics, classic endless, music, sound):
// the state is the setting itself, read at every query, so several toggles bound to one
// setting always agree. A click flips the setting first, so the click's sound and
// haptic already follow the new value.
#pragma once

#include "game/ui/buttons/base_toggle_button.h"

namespace game {

class PreferenceToggleButton : public BaseToggleButton {
  public:
    // The setting; false while its service is missing.
    bool ToggleState() const final { return ReadPreference(); }

  protected:
    // The setting is the state: a stored state would only be stale.
    void SetToggleState(bool) final {}
    // Without the setting's service: reads false, writes nothing.
    virtual bool ReadPreference() const = 0;
    virtual void WritePreference(bool value) = 0;
    // Shows the state's sprite, for the toggles that have one.
    virtual void SetSprite() {}

    // Before the first frame: the parts set up from the setting.
    void Start() override;
    void OnClick() override;
};

// A setting toggle whose `image` shows `onSprite` or `offSprite` with the state, at the
// sprite's native size; a missing sprite keeps the one shown.
class SpriteToggleButton : public PreferenceToggleButton {
  public:
    platform::Ref<platform::Image> image;
    const platform::Sprite* onSprite = nullptr;
    const platform::Sprite* offSprite = nullptr;

  protected:
    void SetSprite() override;
};

}  // namespace game

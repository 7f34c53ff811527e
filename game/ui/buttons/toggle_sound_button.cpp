/*
 * Binds a toggle to the sound service's enabled flag; when the service is not there, the switch
 * reads as off and a write has no effect.
 */
#include "game/ui/buttons/toggle_sound_button.h"

#include "game/foundation/audio/sound_service.h"
#include "platform/ui/image.h"

namespace game {

bool ToggleSoundButton::ReadPreference() const {
    platform::Ref<SoundService> sounds = Kesto::GetService<SoundService>();
    return sounds && sounds->IsSoundEnabled();
}

void ToggleSoundButton::WritePreference(bool value) {
    if (platform::Ref<SoundService> sounds = Kesto::GetService<SoundService>())
        sounds->SetIsSoundEnabled(value);
}

}  // namespace game

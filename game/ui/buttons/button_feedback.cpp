#include "game/ui/buttons/button_feedback.h"

#include "game/foundation/audio/sound_service.h"
#include "game/foundation/services/kesto.h"

namespace game {

void ButtonFeedback::PlaySound(std::string_view name) {
    // Only an existing service: a button never starts one.
    if (!Kesto::HasService<SoundService>())
        return;
    if (platform::Ref<SoundService> sounds = Kesto::GetService<SoundService>())
        sounds->Play(name);
}

void ButtonFeedback::PlayHaptic(sdk::HapticPreset preset) {
    sdk::Haptics::PlayPreset(preset);
}

}  // namespace game

/*
 * Passes sound names to the sound service, dropping them when there is none, and hands haptic
 * presets straight on.
 */
#include "game/gameplay/run/run_feedback.h"

#include "game/foundation/audio/sound_service.h"
#include "game/foundation/services/kesto.h"

namespace game {

void RunFeedback::Sound(std::string_view name) {
    if (platform::Ref<SoundService> sound = Kesto::GetService<SoundService>())
        sound->Play(name);
}

void RunFeedback::Haptic(sdk::HapticPreset preset) {
    sdk::Haptics::PlayPreset(preset);
}

}  // namespace game

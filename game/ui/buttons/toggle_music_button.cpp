/*
 * Binds a toggle to the music service's enabled flag; without that service the switch reads as off
 * and a write is dropped.
 */
#include "game/ui/buttons/toggle_music_button.h"

#include "game/foundation/audio/music_service.h"

namespace game {

bool ToggleMusicButton::ReadPreference() const {
    platform::Ref<MusicService> music = Kesto::GetService<MusicService>();
    return music && music->IsMusicEnabled();
}

void ToggleMusicButton::WritePreference(bool value) {
    if (platform::Ref<MusicService> music = Kesto::GetService<MusicService>())
        music->SetIsMusicEnabled(value);
}

}  // namespace game

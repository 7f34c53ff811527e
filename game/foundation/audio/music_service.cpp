/*
 * Keeps the registered tracks, found by name, apart from the active ones, which tracks join in
 * Play and leave in Stop. Calls for all tracks walk a copy of the active list and let each track
 * run its own fade. The on/off switch lives in the preferences alone, where the tracks read it
 * themselves. A polling routine stops non-looping tracks that have played out and ends once no
 * track is active, so CleanUp has to be called again for later ones.
 */
#include "game/foundation/audio/music_service.h"

#include <algorithm>

#include "game/foundation/audio/music_component.h"
#include "game/foundation/audio/sound_name.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/storage/preferences.h"

namespace game {

void MusicService::Initialize() {
    // A group set beforehand is kept. Tracks read the group in SetDefaults, so one set later
    // reaches a track only when that runs again.
    if (!musicMixerGroup)
        musicMixerGroup = platform::AudioSystem::Current().Mixer().CreateGroup(kDefaultMixerGroup);
}

bool MusicService::StoredIsMusicEnabled() {
    return platform::Preferences::GetInt(kIsMusicEnabledKey, 1) == 1;
}

void MusicService::SetIsMusicEnabled(bool value) {
    // The value is stored first because UnPause reads it back and would return early on the old
    // one. Setting the same value again still notifies listeners and starts the fades anew.
    platform::Preferences::SetInt(kIsMusicEnabledKey, value ? 1 : 0);
    musicStatusChanged.Emit(value);
    if (value)
        UnPauseAll();
    else
        PauseAll();
}

void MusicService::Add(MusicComponent* music) {
    if (!music)
        return;
    // This check has to precede the one by name: a registered track added again would otherwise
    // match itself and, if persistent, be destroyed.
    if (std::find(musicList.begin(), musicList.end(), music) != musicList.end())
        return;
    if (Has(music->MusicName())) {
        platform::Log::Warning("Multiple music items added: " + music->MusicName());
        if (music->Persist()) {
            platform::Log::Warning("Destroying duplicate: " + music->MusicName());
            // The track registered first stays. The pointer is dead after this call, so the
            // function must return without using it.
            platform::DestroyImmediate(music->gameObject());
        }
        return;
    }
    musicList.emplace_back(music);
}

void MusicService::Remove(MusicComponent* music) {
    auto it = std::find(musicList.begin(), musicList.end(), music);
    // A track that Add refused was never listed, so disabling it ends here without a fade.
    if (it == musicList.end())
        return;
    music->Stop(1);  // touches the active list only
    musicList.erase(it);
}

platform::Ref<MusicComponent> MusicService::Get(std::string_view name) const {
    platform::Ref<MusicComponent> found = FindByName(musicList, name, &MusicComponent::MusicName);
    if (!found)
        platform::Log::Warning("Can't find music: " + std::string(name));
    return found;
}

bool MusicService::Has(std::string_view name) const {
    return static_cast<bool>(FindByName(musicList, name, &MusicComponent::MusicName));
}

void MusicService::Play(std::string_view name) {
    platform::Ref<MusicComponent> music = Get(name);
    if (!music)
        return;
    music->Play(true, 1);
}

void MusicService::PauseAll() {
    for (platform::Ref<MusicComponent> music : std::vector(activeMusicList))
        if (music)
            music->Pause(1);
}

void MusicService::UnPauseAll() {
    // While the stored switch is off, each UnPause returns at once and this call starts nothing.
    for (platform::Ref<MusicComponent> music : std::vector(activeMusicList))
        if (music)
            music->UnPause(1);
}

void MusicService::StopAll() {
    // The copy is needed because each Stop erases its track from the active list, which would
    // invalidate a loop over the list itself.
    for (platform::Ref<MusicComponent> music : std::vector(activeMusicList))
        if (music)
            music->Stop(1);
}

void MusicService::TransitionToSnapshot(const platform::AudioMixerSnapshot& snapshot,
                                        float duration) {
    platform::AudioSystem::Current().Mixer().TransitionToSnapshot(snapshot, duration);
}

void MusicService::CleanUp() {
    // A routine that has ended (no track was left active) is started again.
    if (cleanUpRoutine.IsRunning())
        return;
    cleanUpRoutine =
        platform::Routines::Start(this, CleanUpRoutine(platform::Ref<MusicService>(this)));
}

// Static, with the reference passed by value, so the coroutine holds its own copy across each wait
// and can test whether the service still exists before touching it.
platform::Routine MusicService::CleanUpRoutine(platform::Ref<MusicService> service) {
    while (service && !service->activeMusicList.empty()) {
        for (platform::Ref<MusicComponent> music : std::vector(service->activeMusicList)) {
            // Looping tracks are passed over but still count as active, so the routine goes on
            // polling while one is listed.
            if (!music || music->Loop())
                continue;
            platform::AudioSource* source = music->AudioSource();
            if (!source)
                continue;
            // A track still waiting for its fade-in, or paused with music off, has not
            // played out.
            if (music->HasStarted() && !source->isPlaying() && !source->isPaused())
                music->Stop(1);
        }
        // A track that ends 0.4 s after one check is stopped about 0.6 s later, at the next.
        co_await platform::Tasks::Delay(kCleanUpInterval);
    }
}

}  // namespace game

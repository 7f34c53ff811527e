/*
 * Keeps the list of registered sounds and passes calls by name on to the first match. The list
 * holds references, not ownership, so entries whose component is gone are skipped. The on/off
 * switch lives in the preferences alone, with no copy here that could go out of step.
 */
#include "game/foundation/audio/sound_service.h"

#include <algorithm>

#include "game/foundation/audio/sound_component.h"
#include "game/foundation/audio/sound_name.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace game {

void SoundService::Initialize() {
    // A group set before this call is kept; the default one is created only when there is none.
    if (!soundMixerGroup)
        soundMixerGroup = platform::AudioSystem::Current().Mixer().CreateGroup(kDefaultMixerGroup);
}

bool SoundService::StoredIsSoundEnabled() {
    return platform::Preferences::GetInt(kIsSoundEnabledKey, 1) == 1;
}

void SoundService::SetIsSoundEnabled(bool value) {
    // Stored before the signal, so a listener that reads the switch sees the new value. Listeners
    // run before the sounds are stopped.
    platform::Preferences::SetInt(kIsSoundEnabledKey, value ? 1 : 0);
    soundStatusChanged.Emit(value);
    if (!value)
        StopAll();
}

void SoundService::Add(SoundComponent* sound) {
    if (!sound)
        return;
    if (std::find(soundList.begin(), soundList.end(), sound) != soundList.end())
        return;
    // Asked before the sound is appended, since afterwards it would find itself.
    if (Has(sound->SoundName()))
        platform::Log::Warning("Multiple sound items added: " + sound->SoundName());
    soundList.emplace_back(sound);
}

void SoundService::Remove(SoundComponent* sound) {
    auto it = std::find(soundList.begin(), soundList.end(), sound);
    if (it != soundList.end())
        soundList.erase(it);
}

platform::Ref<SoundComponent> SoundService::Get(std::string_view name) const {
    platform::Ref<SoundComponent> found = FindByName(soundList, name, &SoundComponent::SoundName);
    if (!found)
        platform::Log::Warning("Can't find sound: " + std::string(name));
    return found;
}

bool SoundService::Has(std::string_view name) const {
    return static_cast<bool>(FindByName(soundList, name, &SoundComponent::SoundName));
}

void SoundService::Play(std::string_view name) {
    if (platform::Ref<SoundComponent> sound = Get(name))
        sound->Play();
}

void SoundService::PauseAll() {
    // Loops over a copy, so that a change to the list during the loop cannot invalidate the
    // iteration. UnPauseAll and StopAll do the same.
    for (platform::Ref<SoundComponent> sound : std::vector(soundList))
        if (sound)
            if (auto* source = sound->AudioSource())
                source->Pause();
}

void SoundService::UnPauseAll() {
    for (platform::Ref<SoundComponent> sound : std::vector(soundList))
        if (sound)
            sound->UnPause();
}

void SoundService::StopAll() {
    for (platform::Ref<SoundComponent> sound : std::vector(soundList))
        if (sound)
            if (auto* source = sound->AudioSource())
                source->Stop();
}

void SoundService::TransitionToSnapshot(const platform::AudioMixerSnapshot& snapshot,
                                        float duration) {
    platform::AudioSystem::Current().Mixer().TransitionToSnapshot(snapshot, duration);
}

}  // namespace game

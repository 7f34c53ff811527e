/*
 * Turns calls on a component into voices of the world's AudioSystem. The source remembers the id
 * of its main voice; one-shots keep no id here and are reached through the calls that act on every
 * voice of the source. The system drops finished voices without telling the source, so the stored
 * id can outlast its voice and queries ask the system what still exists.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_)
        return;
    // Just the main voice ends here; one-shots play on.
    if (main_) {
        AudioSystem::Current().Stop(main_);
        main_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float p) {
    pitch_ = std::clamp(p, 0.0f, 3.0f);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warningf("AudioSource on '{}': cannot play while disabled", name());
        return;
    }
    auto& audio = AudioSystem::Current();
    if (main_)
        audio.Stop(main_);
    // Ids start at 1, so 0 can stand for no main playback.
    main_ = clip_ ? audio.Start(*this, clip_, loop_, false, 1) : 0;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) {
        Log::Warningf("AudioSource on '{}': PlayOneShot without a clip", name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warningf("AudioSource on '{}': cannot play while disabled", name());
        return;
    }
    AudioSystem::Current().Start(*this, std::move(clip), false, true, std::max(0.0f, volumeScale));
}

void AudioSource::Pause() {
    AudioSystem::Current().SetPausedAllOf(*this, true);
}
void AudioSource::UnPause() {
    AudioSystem::Current().SetPausedAllOf(*this, false);
}

void AudioSource::Stop() {
    // OnDisable comes through here too, so a missing world or audio service is skipped instead of
    // required.
    if (auto* world = World::TryCurrent())
        if (auto* audio = world->FindService<AudioSystem>())
            audio->StopAllOf(*this);
    main_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!main_)
        return false;
    auto& audio = AudioSystem::Current();
    return audio.Exists(main_) && !audio.IsPaused(main_);
}

bool AudioSource::isPaused() const {
    return main_ && AudioSystem::Current().IsPaused(main_);
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(AudioSystem::Current().Position(main_)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // Seek itself bounds only the lower end.
    if (main_ && clip_)
        AudioSystem::Current().Seek(main_, std::clamp(seconds, 0.0f, clip_->length()));
}

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute_)
        return 0;
    const AudioMixerGroup* g =
        group_ ? group_.get() : AudioSystem::Current().Mixer().master().get();
    // The cap comes before the groups: volume 0.8 with scale 2 gives 1, and a group at 0.5 then
    // makes it 0.5.
    return std::min(1.0f, volume_ * volumeScale) * g->EffectiveVolume();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform

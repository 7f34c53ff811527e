/*
 * Plays one music track through the AudioSource on its own object, with starting, pausing and
 * stopping done as volume fades. Awake provides the source and silences it, and OnEnable and
 * OnDisable add the track to MusicService and remove it. Play enters the track in the service's
 * active list and Stop takes it out. These and Pause and UnPause go through FadeVolumeTo, which
 * cuts the fade already running on the source. previousVolume holds the level to fade back to,
 * since the source's own volume is 0 while the track is silent.
 */
#include "game/foundation/sound/music_component.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/foundation/extensions/sequence_extensions.h"
#include "game/foundation/kesto.h"
#include "game/foundation/sound/music_service.h"
#include "game/foundation/sound/music_type.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/tween/audio_tweens.h"

namespace game {

MusicComponent::MusicComponent(Settings settings)
    : musicName(std::move(settings.musicName)),
      volume(settings.volume),
      pitch(settings.pitch),
      loop(settings.loop),
      persist(settings.persist),
      clips(std::move(settings.clips)),
      previousVolume(settings.volume) {}

const std::vector<TypeConstant>& MusicComponent::NameOptions() {
    return MusicType::Entries();
}

platform::AudioSource* MusicComponent::AudioSource() {
    // Looked up on first use and again whenever the held Ref reads empty. The result is null while
    // the object has no source, so callers check it.
    if (!audioSource)
        audioSource = GetComponent<platform::AudioSource>();
    return audioSource.Get();
}

void MusicComponent::Awake() {
    if (persist)
        platform::DontDestroyOnLoad(gameObject());
    // The audio source is a required companion.
    if (!GetComponent<platform::AudioSource>())
        gameObject()->AddComponent<platform::AudioSource>();
    // Needs the source added above: without one SetDefaults returns before setting anything.
    SetDefaults();
    previousVolume = volume;
}

void MusicComponent::OnEnable() {
    if (auto service = Kesto::GetService<MusicService>())
        service->Add(this);
}

void MusicComponent::OnDisable() {
    // No lookup that could start a service while the scene is going away.
    if (!Kesto::HasService<MusicService>())
        return;
    if (auto service = Kesto::GetService<MusicService>())
        service->Remove(this);
}

MusicComponent& MusicComponent::SetDefaults() {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return *this;
    platform::AudioMixerGroupPtr group;
    // When the service is not found the group stays empty, and the source is set to that empty
    // group.
    if (auto service = Kesto::GetService<MusicService>())
        group = service->MusicMixerGroup();
    source->SetOutputAudioMixerGroup(std::move(group));
    source->SetPlayOnAwake(false);
    source->SetClip(clips.empty() ? nullptr : clips.front());
    source->SetVolume(0);  // silent until played
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetMute(false);
    return *this;
}

MusicComponent& MusicComponent::SetClip(platform::AudioClipPtr clip) {
    if (auto* source = AudioSource())
        source->SetClip(std::move(clip));
    return *this;
}

MusicComponent& MusicComponent::SetVolume(float value) {
    if (auto* source = AudioSource())
        source->SetVolume(value);
    // Remembered even without a source, so a later Play or UnPause fades to this level.
    previousVolume = value;
    return *this;
}

MusicComponent& MusicComponent::SetPitch(float value) {
    if (auto* source = AudioSource())
        source->SetPitch(value);
    return *this;
}

MusicComponent& MusicComponent::SetLoop(bool value) {
    if (auto* source = AudioSource())
        source->SetLoop(value);
    return *this;
}

MusicComponent& MusicComponent::SetMute(bool value) {
    if (auto* source = AudioSource())
        source->SetMute(value);
    return *this;
}

MusicComponent& MusicComponent::SetRandomClip() {
    platform::AudioSource* source = AudioSource();
    if (clips.size() <= 1 || !source)
        return *this;
    // The current clip is left out of the draw: with clips A, B and C and B set, the pick is A or
    // C. With fewer than two clips there is nothing to change to.
    platform::AudioClipPtr current = source->clip();
    return SetClip(SequenceExtensions::GetRandom(
        clips, [&current](const platform::AudioClipPtr& c) { return c != current; }));
}

MusicComponent& MusicComponent::SetRandomPitch(float min, float max) {
    return SetPitch(platform::Random::Range(min, max));
}

MusicComponent& MusicComponent::SetRandomVolume(float min, float max) {
    // Going through SetVolume also makes the drawn level the one that Play fades to.
    return SetVolume(platform::Random::Range(min, max));
}

void MusicComponent::FadeToVolume(float value, float duration, Callback onComplete) {
    // Set at the start and not on completion, so a Play or UnPause that cuts this fade still heads
    // for the new level.
    previousVolume = value;
    // The callback is skipped when the track is gone by the end of the fade, and also when there
    // is no source, because FadeVolumeTo then starts nothing.
    FadeVolumeTo(value, duration, {},
                 [self = platform::Ref<MusicComponent>(this), fn = std::move(onComplete)] {
                     if (fn && self)
                         fn(*self);
                 });
}

void MusicComponent::FadeToPitch(float value, float duration, Callback onComplete) {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // The source is the key, not the kind of tween, so a source carries one fade at a time, be it
    // of pitch or of volume.
    platform::Tweens::Kill(source);
    platform::TweenPitch(source, value, duration)
        .SetOwner(this)
        .OnComplete([self = platform::Ref<MusicComponent>(this), fn = std::move(onComplete)] {
            if (fn && self)
                fn(*self);
        });
}

// Every fade of the track: the running one is cut (without completing), and the new one
// lives no longer than the source (its target) or this track (its owner).
void MusicComponent::FadeVolumeTo(float value, float duration, std::function<void()> onStart,
                                  std::function<void()> onComplete) {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // Must come before the new tween is made, since that one has the same source as its target and
    // would be cut as well.
    platform::Tweens::Kill(source);
    platform::Tween fade = platform::TweenVolume(source, value, duration).SetOwner(this);
    if (onStart)
        fade.OnStart(std::move(onStart));
    if (onComplete)
        fade.OnComplete(std::move(onComplete));
}

void MusicComponent::Play(bool stopAll, float crossFadeDuration) {
    auto service = Kesto::GetService<MusicService>();
    const platform::Ref<MusicComponent> self(this);
    if (service) {
        // The track is listed even when music is off, and only once, however often Play is called.
        auto& active = service->ActiveMusicList();
        if (std::find(active.begin(), active.end(), self) == active.end())
            active.push_back(self);
    }
    const bool musicOn = MusicService::StoredIsMusicEnabled();
    if (stopAll && service) {
        // Walks a copy, because Stop and the erase below both remove entries from the service's
        // list during the loop.
        for (platform::Ref<MusicComponent> other : std::vector(service->ActiveMusicList())) {
            // Tracks are told apart by name, so besides this component another one with the same
            // name is left playing too.
            if (!other || other->MusicName() == musicName)
                continue;  // the same track goes on
            if (musicOn) {
                other->Stop(crossFadeDuration);
            } else {
                // With music off there is no sound to fade, so the other track only leaves the
                // active list.
                auto& active = service->ActiveMusicList();
                active.erase(std::remove(active.begin(), active.end(), other), active.end());
            }
        }
    }
    // With music off the track stays active and starts when music is switched on; a
    // track that ends is watched from now on, so that once it has played out it is not
    // started again by the next switch-on.
    if (!musicOn) {
        if (!loop && service)
            service->CleanUp();
        return;
    }
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // Until the fade starts it, a stopped track has not started this play.
    if (!source->isPlaying())
        hasStarted = false;
    // Heads for previousVolume. A source caught in the middle of a fade-out is still playing, so
    // the start callback leaves its position alone; only a source that is not playing is set to 0
    // and started.
    FadeVolumeTo(previousVolume, crossFadeDuration,
                 [self] {
                     if (!self)
                         return;
                     platform::AudioSource* s = self->AudioSource();
                     if (!s)
                         return;
                     if (!s->isPlaying()) {
                         s->SetVolume(0);
                         s->Play();
                     }
                     self->hasStarted = true;
                 },
                 {});
    if (!loop && service)
        service->CleanUp();
}

void MusicComponent::Pause(float fadeOutDuration) {
    const platform::Ref<MusicComponent> self(this);
    // The source is paused only when the fade completes, so a Play or UnPause before that cancels
    // the pause. Unlike Stop, this keeps the track in the active list, and previousVolume is
    // untouched for the way back.
    FadeVolumeTo(0, fadeOutDuration, {}, [self] {
        if (self)
            if (auto* s = self->AudioSource())
                s->Pause();
    });
}

void MusicComponent::UnPause(float fadeInDuration) {
    if (!MusicService::StoredIsMusicEnabled())
        return;
    const platform::Ref<MusicComponent> self(this);
    FadeVolumeTo(previousVolume, fadeInDuration,
                 [self] {
                     if (!self)
                         return;
                     platform::AudioSource* s = self->AudioSource();
                     if (!s)
                         return;
                     // A position of zero is taken as a clip that has not begun, which needs Play
                     // and not UnPause; the tolerance allows for float rounding.
                     if (std::fabs(s->time()) <= 1e-6f)
                         s->Play();
                     else
                         s->UnPause();
                     self->hasStarted = true;
                 },
                 {});
}

void MusicComponent::Stop(float fadeOutDuration) {
    // Asked first so that stopping a track does not start the service through the lookup.
    if (Kesto::HasService<MusicService>()) {
        if (auto service = Kesto::GetService<MusicService>()) {
            auto& active = service->ActiveMusicList();
            // The track leaves the list at once, while it may still be heard until the fade ends.
            // The erase is also why Play loops over a copy.
            active.erase(
                std::remove(active.begin(), active.end(), platform::Ref<MusicComponent>(this)),
                active.end());
        }
    }
    const platform::Ref<MusicComponent> self(this);
    FadeVolumeTo(0, fadeOutDuration, {}, [self] {
        if (self)
            if (auto* s = self->AudioSource())
                s->Stop();
    });
}

}  // namespace game

/*
 * Plays one sound effect through the AudioSource on its own object, starting, pausing and stopping
 * at once without a fade. Awake provides the source and applies the configured values; OnEnable
 * registers the sound with SoundService when addToService is set. The setters act on the source
 * alone and return the component, so calls can be chained. Play and UnPause obey the stored sound
 * switch, while Pause and Stop work whatever its state.
 */
#include "game/foundation/sound/sound_component.h"

#include <utility>

#include "game/foundation/extensions/sequence_extensions.h"
#include "game/foundation/kesto.h"
#include "game/foundation/sound/sound_service.h"
#include "game/foundation/sound/sound_type.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/audio_tweens.h"

namespace game {

SoundComponent::SoundComponent(Settings settings)
    : soundName(std::move(settings.soundName)),
      addToService(settings.addToService),
      volume(settings.volume),
      pitch(settings.pitch),
      loop(settings.loop),
      clips(std::move(settings.clips)) {}

const std::vector<TypeConstant>& SoundComponent::NameOptions() {
    return SoundType::Entries();
}

platform::AudioSource* SoundComponent::AudioSource() {
    // Searches again whenever the held Ref reads empty, and yields null when the object has no
    // source.
    if (!audioSource)
        audioSource = GetComponent<platform::AudioSource>();
    return audioSource.Get();
}

void SoundComponent::Awake() {
    // The audio source is a required companion.
    if (!GetComponent<platform::AudioSource>())
        gameObject()->AddComponent<platform::AudioSource>();
    // Has to follow the lines above, as SetDefaults does nothing without a source.
    SetDefaults();
}

void SoundComponent::OnEnable() {
    if (!addToService)
        return;
    if (auto service = Kesto::GetService<SoundService>())
        service->Add(this);
}

void SoundComponent::OnDisable() {
    // No lookup that could start a service while the scene is going away.
    if (!Kesto::HasService<SoundService>())
        return;
    auto service = Kesto::GetService<SoundService>();
    // A component that skipped Add because of addToService gets here too, so the service is first
    // asked whether it knows the name.
    if (service && service->Has(soundName))
        service->Remove(this);
}

SoundComponent& SoundComponent::SetDefaults() {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return *this;
    platform::AudioMixerGroupPtr group;
    if (auto service = Kesto::GetService<SoundService>())
        group = service->SoundMixerGroup();
    source->SetOutputAudioMixerGroup(std::move(group));
    source->SetPlayOnAwake(false);
    source->SetClip(clips.empty() ? nullptr : clips.front());
    // Applied directly, so the sound is at full configured level from its first Play, with no fade
    // to raise it.
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetMute(false);
    return *this;
}

SoundComponent& SoundComponent::SetClip(platform::AudioClipPtr clip) {
    if (auto* source = AudioSource())
        source->SetClip(std::move(clip));
    return *this;
}

// Leaves the volume field as configured, so a later SetDefaults brings the original level back.
SoundComponent& SoundComponent::SetVolume(float value) {
    if (auto* source = AudioSource())
        source->SetVolume(value);
    return *this;
}

SoundComponent& SoundComponent::SetPitch(float value) {
    if (auto* source = AudioSource())
        source->SetPitch(value);
    return *this;
}

SoundComponent& SoundComponent::SetLoop(bool value) {
    if (auto* source = AudioSource())
        source->SetLoop(value);
    return *this;
}

SoundComponent& SoundComponent::SetMute(bool value) {
    if (auto* source = AudioSource())
        source->SetMute(value);
    return *this;
}

SoundComponent& SoundComponent::SetRandomClip() {
    // Covers an empty list as well as a single clip; in both cases the source keeps what it has.
    if (clips.size() <= 1) {
        platform::Log::Info("You have only one clip in clips list. Can't set random clip!");
        return *this;
    }
    platform::AudioSource* source = AudioSource();
    if (!source)
        return *this;
    // Kept so that the draw can exclude it: from A, B and C with A set, the pick is B or C.
    platform::AudioClipPtr current = source->clip();
    return SetClip(SequenceExtensions::GetRandom(
        clips, [&current](const platform::AudioClipPtr& c) { return c != current; }));
}

SoundComponent& SoundComponent::SetRandomPitch(float min, float max) {
    return SetPitch(platform::Random::Range(min, max));
}

SoundComponent& SoundComponent::SetRandomVolume(float min, float max) {
    return SetVolume(platform::Random::Range(min, max));
}

void SoundComponent::FadeToVolume(float value, float duration, std::function<void()> onComplete) {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // Cuts the running fade before the new one is made, as both have this source as their target.
    // When there is no source the method has already returned and onComplete is not called.
    platform::Tweens::Kill(source);
    // Owned by this component too: a fade outlives neither the source nor the sound.
    platform::TweenVolume(source, value, duration)
        .SetOwner(this)
        .OnComplete([fn = std::move(onComplete)] {
            // Calling an empty std::function throws, so a fade without a callback needs this
            // check.
            if (fn)
                fn();
        });
}

void SoundComponent::FadeToPitch(float value, float duration, std::function<void()> onComplete) {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // Also ends a volume fade in progress, since tweens are cut by their source.
    platform::Tweens::Kill(source);
    platform::TweenPitch(source, value, duration)
        .SetOwner(this)
        .OnComplete([fn = std::move(onComplete)] {
            if (fn)
                fn();
        });
}

void SoundComponent::Play() {
    // The switch is read on each call, so a change applies from the next Play; a sound already
    // running is not touched here.
    if (!SoundService::StoredIsSoundEnabled())
        return;
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // A sound still playing is not cut: the new play overlaps it.
    if (source->isPlaying())
        source->PlayOneShot(source->clip());
    else
        source->Play();
}

void SoundComponent::Pause() {
    if (auto* source = AudioSource())
        source->Pause();
}

void SoundComponent::UnPause() {
    // With sound off a paused source stays paused, and a later call is needed to resume it.
    if (!SoundService::StoredIsSoundEnabled())
        return;
    if (auto* source = AudioSource())
        source->UnPause();
}

// Does not look at the sound switch, so a running sound can still be stopped after sound was
// turned off.
void SoundComponent::Stop() {
    if (auto* source = AudioSource())
        source->Stop();
}

}  // namespace game

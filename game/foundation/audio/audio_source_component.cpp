/*
 * Gives sound and music components their common handling of one platform audio source. Calls made
 * through Self() resolve on the derived class at compile time, so its mixer group, start volume
 * and redeclared setters are used without virtual functions. Awake makes sure the source exists
 * before SetDefaults configures it, and later calls reach it through the cached reference in
 * AudioSource(). When no source is found, the setters and Fade do nothing, and the setters still
 * return the component so that chains go on.
 */
#include "game/foundation/audio/audio_source_component.h"

#include <utility>

#include "game/foundation/audio/music_component.h"
#include "game/foundation/audio/sound_component.h"
#include "game/foundation/extensions/sequence_extensions.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/tween/tweens.h"

namespace game {

template <class Derived>
AudioSourceComponent<Derived>::AudioSourceComponent(float volume, float pitch, bool loop,
                                                    std::vector<platform::AudioClipPtr> clips)
    : volume(volume), pitch(pitch), loop(loop), clips(std::move(clips)) {}

template <class Derived>
platform::AudioSource* AudioSourceComponent<Derived>::AudioSource() {
    // An empty reference is looked up again at the next call, so a miss before Awake has added the
    // source is not remembered.
    if (!audioSource)
        audioSource = GetComponent<platform::AudioSource>();
    return audioSource.Get();
}

template <class Derived>
void AudioSourceComponent<Derived>::Awake() {
    // The audio source is a required companion.
    if (!GetComponent<platform::AudioSource>())
        gameObject()->template AddComponent<platform::AudioSource>();
    SetDefaults();
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetDefaults() {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return Self();
    source->SetOutputAudioMixerGroup(Self().OutputMixerGroup());
    source->SetPlayOnAwake(false);
    source->SetClip(clips.empty() ? nullptr : clips.front());
    // This can differ from Volume(): a music track starts its source at 0 while Volume() still
    // returns the configured value, such as 0.75.
    source->SetVolume(Self().StartVolume());
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetMute(false);
    return Self();
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetClip(platform::AudioClipPtr clip) {
    if (auto* source = AudioSource())
        source->SetClip(std::move(clip));
    return Self();
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetVolume(float value) {
    if (auto* source = AudioSource())
        source->SetVolume(value);
    return Self();
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetPitch(float value) {
    if (auto* source = AudioSource())
        source->SetPitch(value);
    return Self();
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetLoop(bool value) {
    if (auto* source = AudioSource())
        source->SetLoop(value);
    return Self();
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetMute(bool value) {
    if (auto* source = AudioSource())
        source->SetMute(value);
    return Self();
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetRandomClip() {
    platform::AudioSource* source = AudioSource();
    // With a single clip, excluding the current one would leave nothing to pick. With clips A, B
    // and C and A set, the pick is B or C.
    if (clips.size() <= 1 || !source)
        return Self();
    platform::AudioClipPtr current = source->clip();
    return Self().SetClip(SequenceExtensions::GetRandom(
        clips, [&current](const platform::AudioClipPtr& c) { return c != current; }));
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetRandomPitch(float min, float max) {
    return Self().SetPitch(platform::Random::Range(min, max));
}

template <class Derived>
Derived& AudioSourceComponent<Derived>::SetRandomVolume(float min, float max) {
    return Self().SetVolume(platform::Random::Range(min, max));
}

template <class Derived>
void AudioSourceComponent<Derived>::Fade(SourceTween tween, float value, float duration,
                                         std::function<void()> onStart,
                                         std::function<void()> onComplete) {
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // The cut covers the whole source, not just one property: starting a volume fade also ends a
    // running pitch fade, leaving the pitch where it had got to. The completion callback of the
    // old fade does not run, so a new fade-in cancels the pause or stop that a fade-out had
    // pending.
    platform::Tweens::KillTarget(*source);
    platform::Tween fade = tween(source, value, duration).SetOwner(this);
    if (onStart)
        fade.OnStart(std::move(onStart));
    if (onComplete)
        fade.OnComplete(std::move(onComplete));
}

// The member definitions are visible only in this file, so another derived component needs its own
// instantiation here to link.
template class AudioSourceComponent<SoundComponent>;
template class AudioSourceComponent<MusicComponent>;

}  // namespace game

// What a sound and a music track share: the audio source on their own object (added
// when the object has none), the clips, volume, pitch and loop they are made with, and
// the setters that chain on the derived component.
//
//   class SoundComponent : public AudioSourceComponent<SoundComponent> { ... };
//
// The derived component names the mixer group its source routes to and the volume the
// source starts at (OutputMixerGroup(), StartVolume()); a setter it declares again
// (e.g. SetVolume) is the one the random setters use.
#pragma once

#include <functional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace game {

template <class Derived>
class AudioSourceComponent : public platform::Component {
  public:
    // After the game services, before everything else.
    int ExecutionOrder() const override { return -10; }

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }
    const std::vector<platform::AudioClipPtr>& Clips() const { return clips; }
    // The audio source of its own object, found (or added) on first use.
    platform::AudioSource* AudioSource();

    // The audio source routed to the derived component's mixer group, not playing on
    // load, with the first clip, its start volume, the pitch and loop, unmuted.
    Derived& SetDefaults();
    Derived& SetClip(platform::AudioClipPtr clip);
    Derived& SetVolume(float value);
    Derived& SetPitch(float value);
    Derived& SetLoop(bool value);
    Derived& SetMute(bool value);
    // A clip other than the current one; with fewer than two clips nothing happens.
    Derived& SetRandomClip();
    Derived& SetRandomPitch(float min, float max);
    Derived& SetRandomVolume(float min, float max);

  protected:
    AudioSourceComponent(float volume, float pitch, bool loop,
                         std::vector<platform::AudioClipPtr> clips);

    // Adds the audio source when the object has none, then sets the defaults.
    void Awake() override;

    using SourceTween = platform::Tween (*)(platform::AudioSource*, float, float);
    // Every fade: the source's running fades are cut (without completing), and the new
    // one lives no longer than the source (its target) or this component (its owner).
    void Fade(SourceTween tween, float value, float duration, std::function<void()> onStart,
              std::function<void()> onComplete);

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    float volume;
    float pitch;
    bool loop;
    std::vector<platform::AudioClipPtr> clips;
    platform::Ref<platform::AudioSource> audioSource;
};

}  // namespace game

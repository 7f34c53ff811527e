// One sound effect in a scene: wraps the audio source on its object (added when the
// object has none) and registers under its name with the SoundService while enabled.
// A play while the sound still plays overlaps as a one-shot instead of cutting it.
//
//   auto* tap = go->AddComponent<SoundComponent>(SoundComponent::Settings{
//       .soundName = "ButtonTap", .clips = {audio.Clip("ButtonTap")}});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/sound/type_constant.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class SoundComponent : public platform::Component {
  public:
    struct Settings {
        std::string soundName;
        bool addToService = true;  // register with the SoundService when enabled
        float volume = 0.75f;
        float pitch = 1;
        bool loop = false;
        // The first is set at creation; the rest serve the random pick.
        std::vector<platform::AudioClipPtr> clips;
    };

    SoundComponent() = default;
    explicit SoundComponent(Settings settings);

    // After the game services, before everything else.
    int ExecutionOrder() const override { return -10; }

    const std::string& SoundName() const { return soundName; }
    bool AddToService() const { return addToService; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }
    const std::vector<platform::AudioClipPtr>& Clips() const { return clips; }
    // The audio source of its own object, found (or added) on first use.
    platform::AudioSource* AudioSource();

    // The names a sound can be given: every constant of SoundType.
    static const std::vector<TypeConstant>& NameOptions();

    // The audio source routed to the sound mixer group, not playing on load, with the
    // first clip, the volume, pitch and loop of the settings, unmuted.
    SoundComponent& SetDefaults();
    SoundComponent& SetClip(platform::AudioClipPtr clip);
    SoundComponent& SetVolume(float value);
    SoundComponent& SetPitch(float value);
    SoundComponent& SetLoop(bool value);
    SoundComponent& SetMute(bool value);
    // A clip other than the current one; needs two clips or more (else a logged message).
    SoundComponent& SetRandomClip();
    SoundComponent& SetRandomPitch(float min, float max);
    SoundComponent& SetRandomVolume(float min, float max);
    // Kill the source's fades (not completing them) and tween to the value; onComplete
    // runs when the tween completes, never for a fade that is cut short.
    void FadeToVolume(float value, float duration, std::function<void()> onComplete = {});
    void FadeToPitch(float value, float duration, std::function<void()> onComplete = {});

    // Nothing while sound is off; overlaps a one-shot while it already plays.
    void Play();
    void Pause();
    void UnPause();  // only while sound is on
    void Stop();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string soundName;
    bool addToService = true;
    float volume = 0.75f;
    float pitch = 1;
    bool loop = false;
    std::vector<platform::AudioClipPtr> clips;
    platform::Ref<platform::AudioSource> audioSource;
};

}  // namespace game

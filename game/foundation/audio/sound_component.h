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

#include "game/foundation/audio/audio_source_component.h"
#include "game/foundation/audio/type_constant.h"
#include "platform/audio/audio_clip.h"

namespace game {

// The audio source (found or added on first use), Volume(), Pitch(), Loop(), Clips(),
// SetDefaults() (through the sound mixer group, at the volume of the settings) and the
// chaining setters come from AudioSourceComponent.
class SoundComponent : public AudioSourceComponent<SoundComponent> {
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

    SoundComponent() : SoundComponent(Settings{}) {}
    explicit SoundComponent(Settings settings);

    const std::string& SoundName() const { return soundName; }
    bool AddToService() const { return addToService; }

    // The names a sound can be given: every constant of SoundType.
    static const std::vector<TypeConstant>& NameOptions();

    // A clip other than the current one; needs two clips or more (else a logged message).
    SoundComponent& SetRandomClip();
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
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSourceComponent<SoundComponent>;
    platform::AudioMixerGroupPtr OutputMixerGroup() const;
    float StartVolume() const { return Volume(); }

    std::string soundName;
    bool addToService = true;
};

extern template class AudioSourceComponent<SoundComponent>;

}  // namespace game

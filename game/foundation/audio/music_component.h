// One music track in a scene: wraps the audio source on its object (added when the
// object has none) and registers under its name with the MusicService while enabled.
// A track is silent until played; plays, pauses and stops fade its volume.
//
//   auto* menu = go->AddComponent<MusicComponent>(MusicComponent::Settings{
//       .musicName = "Menu", .persist = true, .clips = {audio.Clip("Menu")}});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/audio/audio_source_component.h"
#include "game/foundation/audio/type_constant.h"
#include "platform/audio/audio_clip.h"

namespace game {

// The audio source (found or added on first use), Volume(), Pitch(), Loop(), Clips(),
// SetDefaults() (as for sounds, through the music mixer group and at volume 0) and the
// chaining setters come from AudioSourceComponent.
class MusicComponent : public AudioSourceComponent<MusicComponent> {
  public:
    struct Settings {
        std::string musicName;
        float volume = 0.75f;  // the playing volume
        float pitch = 1;
        bool loop = true;
        bool persist = false;  // the track's object survives scene changes
        // The first is set at creation; the rest serve the random pick.
        std::vector<platform::AudioClipPtr> clips;
    };
    using Callback = std::function<void(MusicComponent&)>;

    MusicComponent() : MusicComponent(Settings{}) {}
    explicit MusicComponent(Settings settings);

    const std::string& MusicName() const { return musicName; }
    bool Persist() const { return persist; }
    // The volume the track fades back to when it plays or resumes.
    float PreviousVolume() const { return previousVolume; }

    // The names a track can be given: every constant of MusicType.
    static const std::vector<TypeConstant>& NameOptions();

    // Also the volume played at (and so is SetRandomVolume's pick).
    MusicComponent& SetVolume(float value);

    // Kill the source's fades and tween to the value (a volume becomes the one played
    // at); onComplete gets the track when the tween completes.
    void FadeToVolume(float value, float duration, Callback onComplete = {});
    void FadeToPitch(float value, float duration, Callback onComplete = {});

    // Becomes active; with stopAll the other active tracks (other names) fade out while
    // this one fades in over crossFadeDuration seconds. While music is off it only
    // becomes active and starts when music is switched on.
    void Play(bool stopAll = true, float crossFadeDuration = 1);
    // Fades out, then pauses; stays active.
    void Pause(float fadeOutDuration = 1);
    // Only while music is on: fades back in, starting a track that never played.
    void UnPause(float fadeInDuration = 1);
    // No longer active; fades out, then stops.
    void Stop(float fadeOutDuration = 1);

    // The track was started (it may have finished since): tells a track waiting for its
    // fade-in from one that has played out.
    bool HasStarted() const { return hasStarted; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSourceComponent<MusicComponent>;
    platform::AudioMixerGroupPtr OutputMixerGroup() const;
    float StartVolume() const { return 0; }  // silent until played

    std::string musicName;
    bool persist = false;
    float previousVolume = 0.75f;
    bool hasStarted = false;
};

extern template class AudioSourceComponent<MusicComponent>;

}  // namespace game

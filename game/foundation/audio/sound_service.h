// The game's sound effects by name. Each SoundComponent registers here while it is
// enabled; game code plays one with Play(name), e.g.
//
//   if (auto sounds = Kesto::GetService<SoundService>())
//   sounds->Play(SoundType::Common::ButtonTap);
//
// The on/off switch is kept in the preferences under "Kesto.SoundService.IsSoundEnabled"
// (1 on, anything else off; on by default).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/services/base_service.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/audio/audio_mixer_snapshot.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace game {

class SoundComponent;

class SoundService final : public BaseService<SoundService> {
  public:
    // The mixer group every sound plays through; none set: the mixer's "Sound" group.
    static constexpr const char* kDefaultMixerGroup = "Sound";

    int ExecutionOrder() const override { return -99; }
    std::string SaveKeyPrefix() const override { return "Kesto.SoundService"; }
    void Initialize() override;

    // Read from and written to the preferences at every access. Switching off stops
    // every registered sound; switching on resumes nothing. Raises OnSoundStatusChanged.
    bool IsSoundEnabled() const { return StoredIsSoundEnabled(); }
    void SetIsSoundEnabled(bool value);
    // The stored switch, read without a service (sounds check it before playing).
    static bool StoredIsSoundEnabled();
    static constexpr const char* kIsSoundEnabledKey = "Kesto.SoundService.IsSoundEnabled";

    // A component already registered is ignored; a second one under a registered name is
    // logged and added anyway (lookups find the first).
    void Add(SoundComponent* sound);
    void Remove(SoundComponent* sound);
    // The first registered sound whose name, trimmed, equals the trimmed name (case
    // sensitive). Logs "Can't find sound: <name>" when there is none.
    platform::Ref<SoundComponent> Get(std::string_view name) const;
    // The same search, without the log.
    bool Has(std::string_view name) const;
    // Plays the sound of that name; nothing when sound is off or no sound has the name.
    void Play(std::string_view name);

    void PauseAll();
    void UnPauseAll();  // only while sound is on
    void StopAll();
    // Moves the audio mixer to the snapshot over `duration` seconds.
    void TransitionToSnapshot(const platform::AudioMixerSnapshot& snapshot, float duration);

    const platform::AudioMixerGroupPtr& SoundMixerGroup() const { return soundMixerGroup; }
    void SetSoundMixerGroup(platform::AudioMixerGroupPtr group) {
        soundMixerGroup = std::move(group);
    }
    const std::vector<platform::Ref<SoundComponent>>& SoundList() const { return soundList; }

    platform::Sink<bool> OnSoundStatusChanged() { return soundStatusChanged.GetSink(); }

  private:
    platform::Signal<bool> soundStatusChanged;
    platform::AudioMixerGroupPtr soundMixerGroup;
    std::vector<platform::Ref<SoundComponent>> soundList;
};

}  // namespace game

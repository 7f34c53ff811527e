// The game's music tracks by name. Each MusicComponent registers here while it is
// enabled; Play(name) cross-fades the other active tracks out and this one in over 1 s:
//
//   if (auto music = Kesto::GetService<MusicService>()) music->Play(MusicType::Common::Menu);
//
// The on/off switch is kept in the preferences under "Kesto.MusicService.IsMusicEnabled"
// (1 on, anything else off; on by default). A clean-up routine stops non-looping tracks
// once they have played out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/services/base_service.h"
#include "platform/async/routine.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/audio/audio_mixer_snapshot.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace game {

class MusicComponent;

class MusicService final : public BaseService<MusicService> {
  public:
    // The mixer group every track plays through; none set: the mixer's "Music" group.
    static constexpr const char* kDefaultMixerGroup = "Music";
    // How long the clean-up waits between its checks, in seconds of game time.
    static constexpr float kCleanUpInterval = 1;

    int ExecutionOrder() const override { return -99; }
    std::string SaveKeyPrefix() const override { return "Kesto.MusicService"; }
    void Initialize() override;

    // Read from and written to the preferences at every access. Switching off fades every
    // active track out over 1 s and pauses it; switching on fades each back in over 1 s.
    // Raises OnMusicStatusChanged.
    bool IsMusicEnabled() const { return StoredIsMusicEnabled(); }
    void SetIsMusicEnabled(bool value);
    // The stored switch, read without a service (tracks check it as they play).
    static bool StoredIsMusicEnabled();
    static constexpr const char* kIsMusicEnabledKey = "Kesto.MusicService.IsMusicEnabled";

    // A component already registered is ignored. Under a registered name it is logged and
    // not added; a persistent one is also destroyed, so a persistent track whose scene
    // loads again exists once.
    void Add(MusicComponent* music);
    // Fades the track out over 1 s and unregisters it.
    void Remove(MusicComponent* music);
    // As for sounds; logs "Can't find music: <name>" when nothing matches.
    platform::Ref<MusicComponent> Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // Cross-fades to the track over 1 s; nothing when no track has the name.
    void Play(std::string_view name);

    void PauseAll();    // each active track fades out over 1 s, then pauses
    void UnPauseAll();  // each active track fades back in over 1 s
    void StopAll();     // each active track fades out over 1 s, then stops
    void TransitionToSnapshot(const platform::AudioMixerSnapshot& snapshot, float duration);
    // Starts the clean-up routine unless it runs.
    void CleanUp();

    const platform::AudioMixerGroupPtr& MusicMixerGroup() const { return musicMixerGroup; }
    void SetMusicMixerGroup(platform::AudioMixerGroupPtr group) {
        musicMixerGroup = std::move(group);
    }
    std::vector<platform::Ref<MusicComponent>>& MusicList() { return musicList; }
    void SetMusicList(std::vector<platform::Ref<MusicComponent>> list) {
        musicList = std::move(list);
    }
    // The tracks meant to play, in the order they were played.
    std::vector<platform::Ref<MusicComponent>>& ActiveMusicList() { return activeMusicList; }
    void SetActiveMusicList(std::vector<platform::Ref<MusicComponent>> list) {
        activeMusicList = std::move(list);
    }
    bool IsCleanUpRunning() const { return cleanUpRoutine.IsRunning(); }

    platform::Sink<bool> OnMusicStatusChanged() { return musicStatusChanged.GetSink(); }

  private:
    platform::Signal<bool> musicStatusChanged;
    static platform::Routine CleanUpRoutine(platform::Ref<MusicService> service);

    platform::AudioMixerGroupPtr musicMixerGroup;
    std::vector<platform::Ref<MusicComponent>> musicList;
    std::vector<platform::Ref<MusicComponent>> activeMusicList;
    platform::RoutineHandle cleanUpRoutine;
};

}  // namespace game

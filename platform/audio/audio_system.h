// The world's audio: the built-in clips, the mixer, every playing voice and the backend
// that makes them heard. Voices advance once a frame after LateUpdate (so fades made by
// tweens that frame are heard at once); they run on real time, scaled by pitch.
//
// The backend starts as null. OpenDevice() tries SDL_mixer; when the device cannot be
// opened the game goes on silent with a logged warning.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/object.h"
#include "platform/core/world_service.h"

namespace platform {

class AudioSource;
class World;

class AudioSystem final : public WorldService {
  public:
    int PhaseOrder() const override { return service_order::kAudio; }
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    static AudioSystem& Current();

    AudioClipLibrary& Clips() { return clips_; }
    AudioClipPtr Clip(std::string_view name) const { return clips_.Get(name); }
    AudioMixer& Mixer() { return mixer_; }

    // Opens the sound card through SDL_mixer. False (and a warning) when it cannot; the
    // null backend then stays.
    bool OpenDevice();
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    const char* BackendName() const { return backend_->Name(); }

    struct VoiceInfo {
        VoiceId id = 0;
        std::string clip;
        std::string source;  // the source's object
        bool oneShot = false;
        bool loop = false;
        bool paused = false;
        double position = 0;  // seconds into the clip
        float gain = 0;       // as heard: source volume, mute, groups
        float pitch = 1;
    };
    std::vector<VoiceInfo> Voices() const;
    std::size_t VoiceCount() const { return voices_.size(); }

    // The latest starts, oldest first (kept for tests and the debug console).
    struct PlayRecord {
        std::int64_t frame = 0;
        std::string clip;
        std::string source;
        bool oneShot = false;
    };
    const std::deque<PlayRecord>& History() const { return history_; }
    int PlayCount(std::string_view clip) const;

    void OnLateTick() override;
    void OnApplicationPause(bool paused) override;
    void OnWorldShutdown() override;

    // --- used by AudioSource ---
    VoiceId Start(AudioSource& source, AudioClipPtr clip, bool loop, bool oneShot,
                  float volumeScale);
    void Stop(VoiceId id);
    void StopAllOf(const AudioSource& source);
    void SetPausedAllOf(const AudioSource& source, bool paused);
    bool Exists(VoiceId id) const { return Find(id) != nullptr; }
    bool IsPaused(VoiceId id) const;
    double Position(VoiceId id) const;
    void Seek(VoiceId id, double seconds);

  private:
    struct Voice {
        VoiceId id;
        Ref<AudioSource> source;
        AudioClipPtr clip;
        bool loop;
        bool oneShot;
        float volumeScale;
        double position = 0;
        bool paused = false;
        std::int64_t startFrame = 0;
        float gain = -1, pitch = -1;  // last sent to the backend
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Refresh(Voice& v);

    World& world_;
    AudioClipLibrary clips_;
    AudioMixer mixer_;
    std::unique_ptr<IAudioBackend> backend_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 0;
    std::deque<PlayRecord> history_;
};

}  // namespace platform

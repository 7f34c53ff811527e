// Hears the mix through SDL_mixer: each voice plays on a mixer channel from a chunk made
// from its clip (resampled for its pitch, kept for reuse). A pitch change while a voice
// plays, and a seek, are heard from the voice's next start.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace platform {

class SdlMixerBackend final : public IAudioBackend {
  public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // Opens the device; false with the reason when it cannot.
    bool Open(std::string& error);

    const char* Name() const override { return "SDL_mixer"; }
    void StartVoice(VoiceId id, const AudioClipPtr& clip, bool loop, float gain,
                    float pitch) override;
    void StopVoice(VoiceId id) override;
    void SetVoicePaused(VoiceId id, bool paused) override;
    void SetVoiceGain(VoiceId id, float gain) override;
    void SetVoicePitch(VoiceId, float) override {}
    void SetAllPaused(bool paused) override;

  private:
    struct Chunk {
        AudioClipPtr clip;              // held, so that its address stays its own
        std::vector<std::uint8_t> pcm;  // owned here: SDL_mixer does not copy it
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        bool paused = false;
    };
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    // The channel still plays this voice's chunk (a channel whose chunk ended may have
    // been handed to another voice since).
    bool Owns(const Playing& p) const;
    void Close();

    bool open_ = false;
    bool ownsSubsystem_ = false;
    int rate_ = 44100;
    std::map<std::pair<const AudioClip*, int>, Chunk> chunks_;
    std::map<VoiceId, Playing> playing_;
};

}  // namespace platform

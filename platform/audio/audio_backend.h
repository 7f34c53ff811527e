// Where the mix is heard. The audio system keeps the truth about every voice (position,
// end, volume) on the frame loop; a backend only follows what it is told.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace platform {

using VoiceId = std::uint64_t;

class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual void StartVoice(VoiceId id, const AudioClipPtr& clip, bool loop, float gain,
                            float pitch) = 0;
    virtual void StopVoice(VoiceId id) = 0;
    virtual void SetVoicePaused(VoiceId id, bool paused) = 0;
    virtual void SetVoiceGain(VoiceId id, float gain) = 0;
    virtual void SetVoicePitch(VoiceId id, float pitch) = 0;
    // The application went to the background or came back.
    virtual void SetAllPaused(bool paused) = 0;
};

}  // namespace platform

// The backend of headless runs and tests: voices are tracked by the audio system as
// always, and nothing is heard.
#pragma once

#include "platform/audio/audio_backend.h"

namespace platform {

class NullAudioBackend final : public IAudioBackend {
  public:
    const char* Name() const override { return "null"; }
    void StartVoice(VoiceId, const AudioClipPtr&, bool, float, float) override {}
    void StopVoice(VoiceId) override {}
    void SetVoicePaused(VoiceId, bool) override {}
    void SetVoiceGain(VoiceId, float) override {}
    void SetVoicePitch(VoiceId, float) override {}
    void SetAllPaused(bool) override {}
};

}  // namespace platform

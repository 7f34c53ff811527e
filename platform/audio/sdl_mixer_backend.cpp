/*
 * Turns clips into 16-bit stereo chunks and plays them on SDL_mixer channels. StartVoice does
 * nothing until Open has succeeded; it then takes a chunk from ChunkFor, which resamples on first
 * use and reuses the result later, and records the channel under the voice id. Calls for one voice
 * look up that id and ask Owns before touching the channel, because SDL_mixer hands finished
 * channels to new sounds. Close, which the destructor also runs, releases chunks before the
 * device.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_clip.h"

namespace platform {
namespace {
constexpr int kChannels = 32;
// Pitches are kept in steps of 1/20 so that random pitches reuse a few chunks.
int PitchKey(float pitch) {
    // Rounds to the nearest step: 1.03 * 20 = 20.6 gives key 21, heard as 1.05. The floor of 1
    // keeps tiny pitches from producing a zero resampling step.
    return std::max(1, static_cast<int>(std::lround(pitch * 20)));
}
}  // namespace

SdlMixerBackend::~SdlMixerBackend() {
    Close();
}

bool SdlMixerBackend::Open(std::string& error) {
    if (open_)
        return true;
    // The audio subsystem is shut down here only if this call started it; otherwise it belongs to
    // other code in the process.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        ownsSubsystem_ = true;
    }
    // No format changes allowed: SDL converts for the device, so chunks stay in ours.
    if (Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        if (ownsSubsystem_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void SdlMixerBackend::Close() {
    if (!open_)
        return;
    // Channels must stop before their chunks are freed, and the sample buffers go only with
    // chunks_.clear(), after SDL_mixer has let go of them.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_)
        Mix_FreeChunk(c.chunk);
    chunks_.clear();
    playing_.clear();
    Mix_CloseAudio();
    if (ownsSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipPtr& clipPtr, float pitch) {
    const AudioClip& clip = *clipPtr;
    // The key holds the clip's address and the rounded pitch, so near-equal pitches share one
    // chunk.
    auto key = std::make_pair(&clip, PitchKey(pitch));
    auto it = chunks_.find(key);
    if (it != chunks_.end())
        return it->second.chunk;
    // Resample (linear) to the device rate, faster by the pitch; stereo 16-bit.
    const auto& src = clip.data();
    // Source samples advanced per output frame. A 22050 Hz clip at pitch 1 has key 20 and step
    // 0.5, so 100 samples become 200 frames.
    double step = static_cast<double>(clip.frequency()) / rate_ * key.second / 20.0;
    std::size_t frames =
        src.empty() ? 0 : static_cast<std::size_t>(static_cast<double>(src.size()) / step);
    Chunk c;
    c.clip = clipPtr;
    // Four bytes per frame, two channels of 16 bits. An empty clip still gets one silent frame, so
    // the buffer is never empty.
    c.pcm.resize(std::max<std::size_t>(frames, 1) * 4, 0);
    for (std::size_t i = 0; i < frames; ++i) {
        double at = static_cast<double>(i) * step;
        std::size_t k = static_cast<std::size_t>(at);
        double f = at - static_cast<double>(k);
        // Both indices are clamped, so interpolation at the clip's end repeats the last sample
        // instead of reading past it.
        float a = src[std::min(k, src.size() - 1)], b = src[std::min(k + 1, src.size() - 1)];
        auto s = static_cast<Sint16>(std::lround((a + (b - a) * f) * 32767.0));
        std::memcpy(&c.pcm[i * 4], &s, 2);
        std::memcpy(&c.pcm[i * 4 + 2], &s, 2);
    }
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk)
        return nullptr;
    Mix_Chunk* out = c.chunk;
    // Moving the vector keeps its heap buffer in place, so the pointer given to SDL_mixer stays
    // valid.
    chunks_.emplace(key, std::move(c));
    return out;
}

bool SdlMixerBackend::Owns(const Playing& p) const {
    return p.channel >= 0 && Mix_GetChunk(p.channel) == p.chunk &&
           (Mix_Playing(p.channel) || Mix_Paused(p.channel));
}

void SdlMixerBackend::StartVoice(VoiceId id, const AudioClipPtr& clip, bool loop, float gain,
                                 float pitch) {
    if (!open_ || pitch <= 0 || !clip)
        return;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk)
        return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return;  // every channel busy: this voice is not heard
    // Maps gain 0 to 1 onto the mixer's range of 0 to 128, so 0.5 becomes 64. The clamp matters
    // because Mix_Volume treats a negative volume as a query.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    playing_[id] = Playing{channel, chunk, false};
}

void SdlMixerBackend::StopVoice(VoiceId id) {
    auto it = playing_.find(id);
    if (it == playing_.end())
        return;
    if (Owns(it->second))
        Mix_HaltChannel(it->second.channel);
    playing_.erase(it);
}

void SdlMixerBackend::SetVoicePaused(VoiceId id, bool paused) {
    auto it = playing_.find(id);
    if (it == playing_.end() || !Owns(it->second))
        return;
    it->second.paused = paused;
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
}

void SdlMixerBackend::SetVoiceGain(VoiceId id, float gain) {
    auto it = playing_.find(id);
    if (it == playing_.end() || !Owns(it->second))
        return;
    Mix_Volume(it->second.channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetAllPaused(bool paused) {
    if (!open_)
        return;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    // Voices paused one by one stay paused: their own flag outlives the global pause.
    for (auto& [id, p] : playing_)
        if (!p.paused && Owns(p))
            Mix_Resume(p.channel);
}

}  // namespace platform

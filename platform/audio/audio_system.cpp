/*
 * Owns the playing voices and acts as their clock: positions advance here from real frame time and
 * pitch, while the backend is told by voice id what to do and is not asked when a voice ends.
 * Sources start, pause and stop voices between ticks. The late tick then moves the mixer, advances
 * the voices, drops those that ended or lost their source, and sends on changed gains and pitches.
 * Because the voice list lives here, it survives a change of backend.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {
namespace {
// Older starts fall out of the history, so PlayCount covers at most the latest 256.
constexpr std::size_t kHistory = 256;
}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return World::Current().Service<AudioSystem>();
}

bool AudioSystem::OpenDevice() {
    auto sdl = std::make_unique<SdlMixerBackend>();
    std::string error;
    if (!sdl->Open(error)) {
        Log::Warningf("Audio: could not open the sound device ({}); playing silently", error);
        return false;
    }
    // The swap comes after a successful open, so a failure leaves the present backend and its
    // voices untouched.
    SetBackend(std::move(sdl));
    Log::Infof("Audio: sound device open ({})", BackendName());
    return true;
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // The old backend has to be told to stop while it still exists; the voice list itself is kept
    // for the new one.
    for (auto& v : voices_)
        backend_->StopVoice(v.id);
    // Null is replaced by the silent backend, so backend_ can be called everywhere without a
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // Voices already under way go on in the new backend from its start.
    for (auto& v : voices_) {
        // A voice whose source is gone is not restarted; the next late tick removes it.
        if (AudioSource* src = v.source.Get()) {
            v.gain = src->EffectiveVolume(v.volumeScale);
            v.pitch = src->pitch();
            backend_->StartVoice(v.id, v.clip, v.loop, v.gain, v.pitch);
            if (v.paused)
                backend_->SetVoicePaused(v.id, true);
        }
    }
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}

VoiceId AudioSystem::Start(AudioSource& source, AudioClipPtr clip, bool loop, bool oneShot,
                           float volumeScale) {
    Voice v{++nextId_, Ref<AudioSource>(&source), std::move(clip), loop, oneShot, volumeScale};
    // Lets the late tick of this same frame leave the position at 0; the first advance comes in
    // the following frame.
    v.startFrame = world_.Time().frameCount;
    // The stored gain and pitch are exactly what the backend is given, so Refresh sends something
    // only after a real change.
    v.gain = source.EffectiveVolume(volumeScale);
    v.pitch = source.pitch();
    backend_->StartVoice(v.id, v.clip, v.loop, v.gain, v.pitch);
    history_.push_back({v.startFrame, v.clip->name(), source.name(), oneShot});
    if (history_.size() > kHistory)
        history_.pop_front();
    Log::Debugf("Audio: play '{}'{} on '{}'", v.clip->name(), oneShot ? " once" : "",
                source.name());
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::Stop(VoiceId id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end())
        return;
    backend_->StopVoice(id);
    voices_.erase(it);
}

void AudioSystem::StopAllOf(const AudioSource& source) {
    // The predicate also silences the voice, which works because it runs exactly once per element.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.Get() != &source)
            return false;
        backend_->StopVoice(v.id);
        return true;
    });
}

void AudioSystem::SetPausedAllOf(const AudioSource& source, bool paused) {
    for (auto& v : voices_) {
        if (v.source.Get() != &source || v.paused == paused)
            continue;
        v.paused = paused;
        backend_->SetVoicePaused(v.id, paused);
    }
}

bool AudioSystem::IsPaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->paused;
}

double AudioSystem::Position(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position : 0.0;
}

void AudioSystem::Seek(VoiceId id, double seconds) {
    if (Voice* v = Find(id))
        v->position = std::max(0.0, seconds);
}

// The source must still exist; the late tick checks that first. Changes of up to 0.0001 are not
// sent and the stored value stays as it was, so a very slow fade adds up until it crosses the
// threshold.
void AudioSystem::Refresh(Voice& v) {
    AudioSource* src = v.source.Get();
    float gain = src->EffectiveVolume(v.volumeScale);
    float pitch = src->pitch();
    if (std::fabs(gain - v.gain) > 1e-4f) {
        v.gain = gain;
        backend_->SetVoiceGain(v.id, gain);
    }
    if (std::fabs(pitch - v.pitch) > 1e-4f) {
        v.pitch = pitch;
        backend_->SetVoicePitch(v.id, pitch);
    }
}

void AudioSystem::OnLateTick() {
    // The mixer goes first so that the gains worked out below use this frame's group volumes. It
    // takes scaled time, whereas the voices take real time.
    mixer_.Update(world_.Time().deltaTime);
    const double dt = world_.Time().unscaledDeltaTime;
    const std::int64_t frame = world_.Time().frameCount;
    // The index moves on only when a voice is kept, since erasing brings the next voice into the
    // same slot.
    for (std::size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        AudioSource* src = v.source.Get();
        if (!src) {
            backend_->StopVoice(v.id);
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The main playback follows the source's loop switch as it changes.
        if (!v.oneShot)
            v.loop = src->loop();
        // A voice started this frame has not played yet.
        if (!v.paused && v.startFrame != frame) {
            // At pitch 2 a frame of 1/60 s moves the position by 1/30 s; at pitch 0 it stays put.
            v.position += dt * src->pitch();
            double len = v.clip->length();
            if (v.position >= len) {
                if (v.loop && len > 0) {
                    // The overrun is carried into the next round: 2.03 s in a clip of 2 s becomes
                    // 0.03 s. A looping clip of zero length ends instead, as fmod has no result
                    // for it.
                    v.position = std::fmod(v.position, len);
                } else {
                    backend_->StopVoice(v.id);
                    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
            }
        }
        Refresh(v);
        ++i;
    }
}

void AudioSystem::OnApplicationPause(bool paused) {
    // The voices' own paused flags are not touched, so a voice paused by its source remains marked
    // so afterwards.
    backend_->SetAllPaused(paused);
}

void AudioSystem::OnWorldShutdown() {
    for (auto& v : voices_)
        backend_->StopVoice(v.id);
    voices_.clear();
    // Releases the device now, while later calls still find a backend to talk to.
    backend_ = std::make_unique<NullAudioBackend>();
}

std::vector<AudioSystem::VoiceInfo> AudioSystem::Voices() const {
    std::vector<VoiceInfo> out;
    for (auto& v : voices_) {
        AudioSource* src = v.source.Get();
        out.push_back({v.id, v.clip->name(), src ? src->name() : std::string(), v.oneShot, v.loop,
                       v.paused, v.position, v.gain, v.pitch});
    }
    return out;
}

int AudioSystem::PlayCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(history_.begin(), history_.end(),
                                          [&](const PlayRecord& r) { return r.clip == clip; }));
}

}  // namespace platform

/*
 * Serves audio clips by name, first from those added to a library and otherwise from a built-in
 * set synthesized in code. A built-in sound is a recipe that mixes tones and noise bursts into the
 * float buffer of a Synth, whose Take ends the work with a short fade. The recipe runs at the
 * first request for its name, and the finished clip stays in a map that all libraries share.
 * Lookups belong on one thread, since that map takes no lock.
 */
#include "platform/audio/audio_clip_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/core/math.h"

namespace platform {
namespace {

constexpr float kRate = static_cast<float>(AudioClipLibrary::kSampleRate);

// A small sound builder: every call mixes one voice into the buffer.
class Synth {
  public:
    // The length given here fixes the clip's length: whatever Tone or Noise would write past the
    // end is dropped. The buffer starts silent because voices are added to it.
    explicit Synth(float seconds) : buf_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    // A tone gliding from f0 to f1 Hz, with a fast attack and an exponential decay.
    Synth& Tone(float start, float seconds, float f0, float f1, float gain, float decay = 6,
                float (*wave)(float) = Sine) {
        // Each wave gets its own loop with the wave inlined: the music loops are made at
        // start, and a call per sample was much of their cost.
        if (wave == Triangle)
            return Voice(start, seconds, f0, f1, gain, decay, [](float p) { return Triangle(p); });
        if (wave == Saw)
            return Voice(start, seconds, f0, f1, gain, decay, [](float p) { return Saw(p); });
        if (wave == Square)
            return Voice(start, seconds, f0, f1, gain, decay, [](float p) { return Square(p); });
        if (wave == Sine)
            return Voice(start, seconds, f0, f1, gain, decay, [](float p) { return Sine(p); });
        // Other wave functions work too, at the price of a call per sample.
        return Voice(start, seconds, f0, f1, gain, decay, wave);
    }
    // White noise through a one-pole low-pass whose cut-off glides from c0 to c1 (0..1).
    Synth& Noise(float start, float seconds, float gain, float c0, float c1, float decay = 6) {
        std::size_t s0 = Index(start), n = Index(seconds);
        float low = 0;
        Decay fall(seconds, decay);
        for (std::size_t i = 0; i < n && s0 + i < buf_.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            // For Swoosh the cut-off goes from 0.05 to 0.45, so halfway through c is 0.25 and the
            // noise has become brighter.
            float c = c0 + (c1 - c0) * (t / seconds);
            // Moves low towards the new noise value by the fraction c: near 1 the noise passes
            // almost unchanged, near 0 only its slow movement is left.
            low += c * (NextNoise() - low);
            buf_[s0 + i] += low * gain * Envelope(t, seconds, fall.Next());
        }
        return *this;
    }
    // Moves the buffer out, so this must be the last call on a Synth.
    std::vector<float> Take() {
        // A few milliseconds of fade at the end keep clips from clicking when they stop.
        std::size_t fade = std::min<std::size_t>(buf_.size(), Index(0.004f));
        // Counts back from the end: the last sample is multiplied by 0, and the factor rises to
        // just under 1 where the fade begins. An empty buffer makes fade 0, and the division is
        // never reached.
        for (std::size_t i = 0; i < fade; ++i)
            buf_[buf_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        return std::move(buf_);
    }

    // The waves take a phase from 0 to 1 for one cycle. Square stays at 0.6 to either side, while
    // the others reach 1.
    static float Sine(float p) { return std::sin(2 * kPi * p); }
    static float Square(float p) { return p < 0.5f ? 0.6f : -0.6f; }
    static float Saw(float p) { return 2 * p - 1; }
    // Falls from 1 at phase 0 through 0 at 0.25 to -1 at 0.5, then climbs back.
    static float Triangle(float p) { return 4 * std::fabs(p - 0.5f) - 1; }

  private:
    // Adds one tone by summing up phase steps instead of computing the phase from the time, so the
    // pitch can glide without jumps in the wave.
    template <class Wave>
    Synth& Voice(float start, float seconds, float f0, float f1, float gain, float decay,
                 Wave wave) {
        std::size_t s0 = Index(start), n = Index(seconds);
        float phase = 0;
        Decay fall(seconds, decay);
        // The phase step glides linearly from f0 to f1 over the tone.
        const float step0 = f0 / kRate;
        // The change of the step per sample. One kRate turns Hz into cycles per sample, the other
        // spreads the change over seconds * kRate samples: from 620 to 560 Hz in 0.04 s, the step
        // starts at 620 / kRate and ends near 560 / kRate.
        const float glide = seconds > 0 ? (f1 - f0) / (seconds * kRate * kRate) : 0.0f;
        for (std::size_t i = 0; i < n && s0 + i < buf_.size(); ++i) {
            const float t = static_cast<float>(i) * (1.0f / kRate);
            phase += step0 + glide * static_cast<float>(i);
            // Saw, Square and Triangle are only right for a phase within one cycle, and a small
            // phase also keeps its float precision.
            if (phase >= 1.0f)  // floor is a call without SSE4.1; most samples skip it
                phase -= std::floor(phase);
            buf_[s0 + i] += wave(phase) * gain * Envelope(t, seconds, fall.Next());
        }
        return *this;
    }
    static std::size_t Index(float seconds) { return static_cast<std::size_t>(seconds * kRate); }
    // exp(-decay * t / len) sample by sample, one multiplication each: the music loops
    // are made at start, and an exp per sample was most of their cost.
    class Decay {
      public:
        // After len seconds of samples the value has dropped to exp(-decay), which is about 0.0025
        // for the default decay of 6.
        Decay(float len, float decay)
            : step_(std::exp(-static_cast<double>(decay) / (static_cast<double>(len) * kRate))) {}
        // Returns the value and then steps it, so the first sample gets 1. The decay counts calls,
        // not time: call it exactly once per sample.
        float Next() {
            float v = static_cast<float>(value_);
            value_ *= step_;
            return v;
        }

      private:
        // Held as double because the rounding errors of many thousand multiplications add up.
        double value_ = 1.0;
        double step_;
    };
    // Shapes a voice with a 4 ms rise and a 10 ms fall around the decay, so it starts and ends
    // without a jump. At 2 ms the attack is 0.5, and 5 ms before the end the release is 0.5. The
    // lower bound of 0 stops a t slightly past len from flipping the sign.
    static float Envelope(float t, float len, float fall) {
        float attack = std::min(1.0f, t / 0.004f);
        float release = std::min(1.0f, (len - t) / 0.01f);
        return attack * std::max(0.0f, release) * fall;
    }
    // Its own generator: synthesis must never move the game's shared random state.
    float NextNoise() {
        // Relies on unsigned arithmetic wrapping at 32 bits.
        seed_ = seed_ * 1664525u + 1013904223u;
        // Takes the upper 24 bits, which a float holds exactly: 0 gives -1 and the largest value
        // just under 1.
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    }
    std::vector<float> buf_;
    // A fixed start gives a recipe the same noise on every run.
    std::uint32_t seed_ = 0x2545F491u;
};

// Twelve semitones double the frequency: 12 gives 880 Hz and -24 gives 110 Hz.
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// A loop of chords (and an optional bass and arpeggio) that repeats seamlessly.
std::vector<float> Loop(float bpm, const std::vector<std::vector<int>>& chords, bool drive) {
    float beat = 60.0f / bpm;
    // A chord lasts two beats. At 128 beats a minute a beat is 0.469 s and a bar 0.9375 s, so four
    // chords make a loop of 3.75 s.
    float bar = beat * 2;
    Synth s(bar * static_cast<float>(chords.size()));
    for (std::size_t c = 0; c < chords.size(); ++c) {
        float t0 = bar * static_cast<float>(c);
        // These tones fill the bar exactly, and their release reaches silence at its end, so
        // neither a chord change nor the loop point cuts one off.
        for (int n : chords[c])
            s.Tone(t0, bar, Note(n), Note(n), 0.07f, 1.5f, Synth::Triangle);
        if (drive) {
            for (int b = 0; b < 2; ++b) {
                float tb = t0 + beat * static_cast<float>(b);
                // The bass plays two octaves below the chord's first note, so with drive on a
                // chord must not be empty.
                s.Tone(tb, beat * 0.9f, Note(chords[c][0] - 24), Note(chords[c][0] - 24), 0.18f, 4,
                       Synth::Saw);
                // Half a beat later the chord's first note, then on the second beat its second,
                // sounds an octave up. The remainder keeps the index in range for a chord of one
                // note.
                s.Tone(tb + beat / 2, beat / 2, Note(chords[c][b % chords[c].size()] + 12),
                       Note(chords[c][b % chords[c].size()] + 12), 0.06f, 5);
                s.Noise(tb, 0.05f, 0.12f, 0.9f, 0.9f, 8);
            }
        }
    }
    return s.Take();
}

// Holding a function instead of samples lets Names list the sounds without synthesizing them.
struct Recipe {
    const char* name;
    std::function<std::vector<float>()> make;
};

// The table is built at the first call and then kept, so the returned reference stays valid. Names
// must be unique, as BuiltIn stops at the first match.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> kRecipes = {
        // Sound effects, under the names the game plays them by.
        {"ButtonDown", [] { return Synth(0.04f).Tone(0, 0.04f, 620, 560, 0.5f, 8).Take(); }},
        {"ButtonUp", [] { return Synth(0.04f).Tone(0, 0.04f, 760, 820, 0.45f, 8).Take(); }},
        {"ButtonTap",
         [] {
             return Synth(0.08f)
                 .Tone(0, 0.08f, 980, 900, 0.55f, 7)
                 .Noise(0, 0.015f, 0.2f, 0.8f, 0.5f)
                 .Take();
         }},
        {"ButtonInactive",
         [] { return Synth(0.14f).Tone(0, 0.14f, 180, 150, 0.35f, 3, Synth::Square).Take(); }},
        {"ButtonEnabled",
         [] {
             return Synth(0.16f)
                 .Tone(0, 0.07f, 660, 660, 0.45f, 4)
                 .Tone(0.07f, 0.09f, 990, 990, 0.45f, 5)
                 .Take();
         }},
        {"ButtonDisabled",
         [] {
             // The two tones of ButtonEnabled in the opposite order, falling where that one rises.
             return Synth(0.16f)
                 .Tone(0, 0.07f, 990, 990, 0.45f, 4)
                 .Tone(0.07f, 0.09f, 660, 660, 0.45f, 5)
                 .Take();
         }},
        {"ButtonTick", [] { return Synth(0.02f).Tone(0, 0.02f, 1600, 1500, 0.4f, 10).Take(); }},
        {"PopupAppear", [] { return Synth(0.2f).Tone(0, 0.2f, 420, 1250, 0.4f, 3).Take(); }},
        {"PopupDisappear", [] { return Synth(0.2f).Tone(0, 0.2f, 1250, 420, 0.4f, 3).Take(); }},
        {"Confetti",
         [] {
             Synth s(0.45f);
             s.Noise(0, 0.45f, 0.5f, 0.9f, 0.3f, 5);
             // Six notes start 0.06 s apart and climb in steps of 3 semitones. The last starts at
             // 0.33 s and ends at 0.43 s, inside the buffer.
             for (int i = 0; i < 6; ++i)
                 s.Tone(0.03f + 0.06f * static_cast<float>(i), 0.1f, Note(15 + 3 * i),
                        Note(15 + 3 * i), 0.18f, 6);
             return s.Take();
         }},
        {"Swoosh", [] { return Synth(0.28f).Noise(0, 0.28f, 0.8f, 0.05f, 0.45f, 2).Take(); }},
        {"KestoSpawn",
         [] { return Synth(0.12f).Tone(0, 0.12f, 1200, 1320, 0.4f, 7, Synth::Triangle).Take(); }},
        {"KestoReach",
         [] {
             return Synth(0.22f)
                 .Tone(0, 0.22f, Note(22), Note(22), 0.35f, 5)
                 .Tone(0.02f, 0.2f, Note(27), Note(27), 0.3f, 5)
                 .Take();
         }},
        {"Unlock",
         [] {
             Synth s(0.45f);
             const int notes[] = {3, 7, 10, 15};
             // Each note starts 0.09 s after the one before and lasts to the end of the clip, so
             // they build up to a chord; the last runs from 0.27 s for 0.18 s.
             for (int i = 0; i < 4; ++i)
                 s.Tone(0.09f * static_cast<float>(i), 0.45f - 0.09f * static_cast<float>(i),
                        Note(notes[i]), Note(notes[i]), 0.3f, 4);
             return s.Take();
         }},
        {"CollectKey",
         [] {
             // The second tone starts 0.04 s before the first ends, so the two overlap.
             return Synth(0.32f)
                 .Tone(0, 0.16f, Note(19), Note(19), 0.4f, 4)
                 .Tone(0.12f, 0.2f, Note(26), Note(26), 0.4f, 4)
                 .Take();
         }},
        {"Fail",
         [] {
             return Synth(0.55f)
                 .Tone(0, 0.55f, 420, 90, 0.45f, 2, Synth::Saw)
                 .Noise(0, 0.1f, 0.3f, 0.4f, 0.1f)
                 .Take();
         }},
        {"ChestOpen",
         [] {
             return Synth(0.55f)
                 .Noise(0, 0.12f, 0.6f, 0.2f, 0.05f)
                 .Tone(0.1f, 0.45f, Note(15), Note(15), 0.3f, 3)
                 .Tone(0.16f, 0.39f, Note(22), Note(22), 0.25f, 3)
                 .Take();
         }},
        {"StandardTap", [] { return Synth(0.05f).Tone(0, 0.05f, 820, 760, 0.5f, 7).Take(); }},
        // Music tracks: short loops.
        {"Menu",
         [] {
             return Loop(90, {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5}}, false);
         }},
        {"GamePlay",
         [] {
             return Loop(128, {{-9, -5, -2}, {-14, -10, -7}, {-11, -7, -4}, {-4, 0, 3}}, true);
         }},
    };
    return kRecipes;
}

// Clips never change once made, so every library shares one set, each made on first use.
AudioClipPtr BuiltIn(std::string_view name) {
    // The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, AudioClipPtr, std::less<>> made;
    auto it = made.find(name);
    if (it != made.end())
        return it->second;
    for (const Recipe& r : Recipes()) {
        if (name == r.name) {
            AudioClipPtr clip = AudioClip::Create(r.name, r.make(), AudioClipLibrary::kSampleRate);
            made.emplace(r.name, clip);
            return clip;
        }
    }
    // A miss is not remembered, so asking again for an unknown name searches the map and the
    // recipes again.
    return nullptr;
}

}  // namespace

AudioClipLibrary::AudioClipLibrary() = default;

AudioClipPtr AudioClipLibrary::Get(std::string_view name) const {
    auto it = clips_.find(name);
    // An added clip hides the built-in one of the same name. The result is null when neither
    // exists.
    return it != clips_.end() ? it->second : BuiltIn(name);
}

void AudioClipLibrary::Add(AudioClipPtr clip) {
    // Null is ignored. A clip whose name is already there replaces the earlier one, which lives on
    // for those who still hold it.
    if (clip)
        clips_[clip->name()] = std::move(clip);
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::vector<std::string> out;
    for (const Recipe& r : Recipes())
        out.push_back(r.name);
    // An added clip that hides a built-in one is already in the list under that name, so it is
    // skipped; the other added names follow the recipes.
    for (auto& [name, clip] : clips_)
        if (std::find(out.begin(), out.end(), name) == out.end())
            out.push_back(name);
    return out;
}

}  // namespace platform

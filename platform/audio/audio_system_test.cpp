/*
 * Runs sources, mixer and clips in a test world stepped frame by frame. Positions and voice lists
 * are kept by the audio system itself, so playback can be checked without a sound device. One test
 * swaps in a backend that logs its calls as text, and the device tests choose an SDL driver
 * through an environment variable. Tolerances around 0.02 s leave room for one frame of about
 * 0.017 s.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Keeps what the audio system told it, one line per call.
class RecordingBackend final : public IAudioBackend {
  public:
    // The log is borrowed, so it must outlive every call made to this backend.
    explicit RecordingBackend(std::vector<std::string>* log) : log_(log) {}
    const char* Name() const override { return "recording"; }
    void StartVoice(VoiceId id, const AudioClipPtr& clip, bool loop, float gain, float) override {
        // Gains are logged as whole hundredths, 0.25 as 25, so float noise cannot upset the text
        // comparison.
        log_->push_back("start " + std::to_string(id) + " " + clip->name() + (loop ? " loop" : "") +
                        " gain " + std::to_string(std::lround(gain * 100)));
    }
    void StopVoice(VoiceId id) override { log_->push_back("stop " + std::to_string(id)); }
    void SetVoicePaused(VoiceId id, bool p) override {
        log_->push_back((p ? "pause " : "resume ") + std::to_string(id));
    }
    void SetVoiceGain(VoiceId id, float g) override {
        log_->push_back("gain " + std::to_string(id) + " " + std::to_string(std::lround(g * 100)));
    }
    void SetVoicePitch(VoiceId, float) override {}
    void SetAllPaused(bool p) override { log_->push_back(p ? "pause all" : "resume all"); }

  private:
    std::vector<std::string>* log_;
};

// StepSeconds takes off a tiny amount before rounding up, so a product a hair above 30 still gives
// 30 frames and not 31.
class AudioTest : public testing::WorldTest {
  protected:
    AudioSystem& audio() { return AudioSystem::Current(); }
    AudioSource* MakeSource(const char* clip, const char* name = "speaker") {
        auto* src = GameObject::Create(name)->AddComponent<AudioSource>();
        // Turned off so that enabling a source again in a test does not start playback by itself.
        src->SetPlayOnAwake(false);
        src->SetClip(audio().Clip(clip));
        return src;
    }
    // Frames of 1/60 s that cover the seconds.
    void StepSeconds(double s) { Step(static_cast<int>(std::ceil(s * 60 - 1e-6))); }
};

TEST_F(AudioTest, EveryGameSoundIsSynthesisedAudibleAndLeavesRandomAlone) {
    Random::InitState(7);
    // Taken before any clip is fetched and compared at the end: synthesis drawing on the game's
    // random numbers would change the state and so alter seeded play.
    auto before = Random::state();
    AudioClipLibrary library;
    const char* names[] = {"ButtonDown",     "ButtonUp",       "ButtonTap",  "ButtonInactive",
                           "ButtonEnabled",  "ButtonDisabled", "ButtonTick", "PopupAppear",
                           "PopupDisappear", "Confetti",       "Swoosh",     "KestoSpawn",
                           "KestoReach",     "Unlock",         "CollectKey", "Fail",
                           "ChestOpen",      "StandardTap",    "Menu",       "GamePlay"};
    for (const char* n : names) {
        AudioClipPtr c = library.Get(n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_GT(c->length(), 0.01f) << n;
        EXPECT_LT(c->length(), 10.0f) << n;
        // The largest sample tells an audible clip from a near silent one, and must not pass full
        // scale.
        float peak = 0;
        for (float s : c->data())
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << n;
        EXPECT_LE(peak, 1.0f) << n;
    }
    EXPECT_EQ(library.Get("NoSuchSound"), nullptr);
    EXPECT_EQ(Random::state(), before);
}

TEST_F(AudioTest, PlaybackRunsForTheClipLengthScaledByPitch) {
    struct Case {
        float pitch;
        bool loop;
    };
    for (Case c : {Case{1, false}, Case{2, false}, Case{1, true}}) {
        auto* src = MakeSource("Fail");
        const float len = src->clip()->length();
        src->SetPitch(c.pitch);
        src->SetLoop(c.loop);
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        // Stops 0.05 s of real time before the end. At pitch 2 that is 0.1 s of clip, hence the
        // factor in the expected position; rounding up to a whole frame adds at most 0.034 s of
        // clip.
        StepSeconds(len / c.pitch - 0.05);
        EXPECT_TRUE(src->isPlaying()) << c.pitch;
        EXPECT_NEAR(src->time(), len - 0.05f * c.pitch, 0.04f);
        // Carries the playback about 0.05 s past the end: a single run is over, while a loop has
        // wrapped to a small position.
        StepSeconds(0.1);
        EXPECT_EQ(src->isPlaying(), c.loop) << c.pitch;
        if (c.loop) {
            EXPECT_LT(src->time(), 0.1f);  // wrapped round to the start
            src->SetLoop(false);           // the running playback follows the switch
            StepSeconds(len);
            EXPECT_FALSE(src->isPlaying());
        }
        // The finished voice is no longer in the system, and the position of an unknown id reads
        // as 0.
        EXPECT_EQ(src->time(), 0);
        Destroy(src->gameObject());
        Step();
    }
}

TEST_F(AudioTest, PauseHoldsThePlaceUnPauseGoesOnStopStartsOver) {
    auto* src = MakeSource("GamePlay");
    src->Play();
    StepSeconds(1);
    float at = src->time();
    EXPECT_NEAR(at, 1.0f, 0.02f);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    StepSeconds(1);
    // Compared exactly, because a paused voice is not advanced at all.
    EXPECT_EQ(src->time(), at);
    src->UnPause();
    StepSeconds(0.5);
    EXPECT_NEAR(src->time(), at + 0.5f, 0.02f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0);
    src->Play();
    Step();
    // Play was called before this Step began its frame, so the Step counts as one full frame of
    // playback.
    EXPECT_NEAR(src->time(), 1 / 60.0f, 1e-4f);
    // Play again restarts from the beginning.
    StepSeconds(0.5);
    src->Play();
    EXPECT_EQ(src->time(), 0);
    // A single voice shows that the restart replaced the old playback and did not add to it.
    EXPECT_EQ(audio().VoiceCount(), 1u);
}

TEST_F(AudioTest, OneShotOverlapsThePlayingClipWithoutCuttingIt) {
    auto* src = MakeSource("ButtonTap");
    src->SetClip(audio().Clip("Menu"));
    src->Play();
    StepSeconds(0.5);
    src->PlayOneShot(audio().Clip("ButtonTap"), 0.5f);
    src->PlayOneShot(audio().Clip("ButtonTap"));
    EXPECT_EQ(audio().VoiceCount(), 3u);
    EXPECT_TRUE(src->isPlaying());
    auto voices = audio().Voices();
    // Voices are listed in the order they were started, so the main playback comes first and the
    // half-volume tap second.
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_NEAR(voices[1].gain, 0.5f, 1e-4f);
    StepSeconds(0.1);  // the taps are over, the music goes on where it was
    EXPECT_EQ(audio().VoiceCount(), 1u);
    EXPECT_NEAR(src->time(), 0.6f, 0.02f);
    EXPECT_EQ(audio().PlayCount("ButtonTap"), 2);

    // Pause and Stop take the one-shots with them.
    src->PlayOneShot(audio().Clip("Fail"));
    src->Pause();
    // Neither voice advances while paused, so the one-shot cannot run out and both are still there
    // a second later.
    StepSeconds(1);
    EXPECT_EQ(audio().VoiceCount(), 2u);
    src->Stop();
    EXPECT_EQ(audio().VoiceCount(), 0u);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWhileDisabled) {
    auto* src = MakeSource("Fail");
    src->SetClip(nullptr);
    // Without a clip, Play stays silent in the log as well; PlayOneShot is the one that warns.
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    src->PlayOneShot(nullptr);
    EXPECT_TRUE(tw.LogContains("without a clip", LogLevel::Warning));
    src->SetClip(audio().Clip("Fail"));
    src->SetEnabled(false);
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(tw.LogContains("cannot play while disabled", LogLevel::Warning));
    EXPECT_EQ(audio().VoiceCount(), 0u);

    // Disabling and destroying stop what plays; a new clip stops the old one.
    src->SetEnabled(true);
    src->Play();
    src->SetEnabled(false);
    EXPECT_EQ(audio().VoiceCount(), 0u);
    src->SetEnabled(true);
    src->Play();
    src->SetClip(audio().Clip("Swoosh"));
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    Destroy(src->gameObject());
    // The Step gives the late tick its chance to drop a voice whose source is gone.
    Step();
    EXPECT_EQ(audio().VoiceCount(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    auto* go = GameObject::Create("auto");
    // OnEnable starts playback only if a clip is already set, so the object is held inactive until
    // the source has one.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    src->SetClip(audio().Clip("Menu"));
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
}

class MixerTest : public AudioTest {
  protected:
    // Both groups begin at volume 1 directly under the master, and Quiet lists both, so the tests
    // can work out each fade from 1.
    void SetUp() override {
        auto& mixer = audio().Mixer();
        sound = mixer.CreateGroup("Sound");
        music = mixer.CreateGroup("Music");
        quiet = mixer.CreateSnapshot("Quiet");
        quiet->SetVolume(sound, 0.5f);
        quiet->SetVolume(music, 0.2f);
    }
    AudioMixerGroupPtr sound, music;
    AudioMixerSnapshotPtr quiet;
};

TEST_F(MixerTest, SnapshotTransitionReachesItsVolumesAfterItsTime) {
    auto* src = MakeSource("Menu");
    src->SetOutputAudioMixerGroup(music);
    src->SetVolume(0.5f);
    src->Play();
    quiet->TransitionTo(1.0f);
    StepSeconds(0.5);
    // Halfway from 1 to 0.2 is 1 - 0.8 * 0.5 = 0.6.
    EXPECT_NEAR(music->volume(), 0.6f, 0.02f);
    EXPECT_TRUE(audio().Mixer().IsTransitioning());
    StepSeconds(0.5);
    // No tolerance for timing is needed here, as the final update writes the targets themselves.
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_FLOAT_EQ(sound->volume(), 0.5f);
    EXPECT_FALSE(audio().Mixer().IsTransitioning());
    EXPECT_EQ(audio().Mixer().targetSnapshot(), "Quiet");
    // What is heard follows: source volume times its group times the master.
    audio().Mixer().master()->SetVolume(0.5f);
    // The voice's gain is brought up to date in the late tick, so a master change shows after a
    // Step.
    Step();
    EXPECT_NEAR(audio().Voices()[0].gain, 0.5f * 0.2f * 0.5f, 1e-4f);
}

TEST_F(MixerTest, ANewTransitionStartsFromWhereTheMixIsAndZeroTimeIsImmediate) {
    auto loud = audio().Mixer().CreateSnapshot("Loud");
    loud->SetVolume(music, 1.0f);
    quiet->TransitionTo(1.0f);
    StepSeconds(0.5);  // music at 0.6
    loud->TransitionTo(0.4f);
    StepSeconds(0.2);
    // The second move runs from 0.6 to 1, and half of its 0.4 s gives 0.8. Sound had gone halfway
    // from 1 to 0.5 when the first move was replaced, which leaves it at 0.75.
    EXPECT_NEAR(music->volume(), 0.8f, 0.02f);
    EXPECT_NEAR(sound->volume(), 0.75f, 0.02f);  // not listed in Loud: stays where it was
    quiet->TransitionTo(0);
    // Checked without a Step, since a zero time applies the volumes within the call.
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
}

TEST_F(MixerTest, TransitionsRunOnGameTime) {
    Time::SetTimeScale(0);
    quiet->TransitionTo(0.5f);
    // With the time scale at 0 the mixer receives zero deltas, so a second of frames uses up none
    // of the transition's 0.5 s.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    Time::SetTimeScale(1);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
}

TEST_F(AudioTest, TheBackendHearsStartsFadesPausesAndEnds) {
    std::vector<std::string> log;
    // Set before the first Play, so the log opens with that start.
    audio().SetBackend(std::make_unique<RecordingBackend>(&log));
    auto* src = MakeSource("ButtonTap");
    src->Play();
    src->SetVolume(0.25f);  // a fade step in the same frame
    // Play has already sent gain 100; the late tick notices the difference and sends 25 once.
    Step();
    src->Pause();
    src->UnPause();
    // Long enough for the tap to run out, which makes the system itself issue the stop.
    StepSeconds(0.2);
    world().SendApplicationPause(true);
    std::vector<std::string> expected = {
        "start 1 ButtonTap gain 100", "gain 1 25", "pause 1", "resume 1", "stop 1", "pause all"};
    EXPECT_EQ(log, expected);
}

// The real device: with SDL's dummy driver it opens; with a driver that does not exist
// the game goes on silent.
class DeviceTest : public AudioTest {
  protected:
    // Call it once per test and before OpenDevice: a second call would save the test's own driver
    // as the value to restore.
    void SetDriver(const char* d) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        saved_ = old ? old : "";
        // Tells a variable that was not set from one set to an empty text, so TearDown can put
        // back either state.
        hadDriver_ = old != nullptr;
        setenv("SDL_AUDIODRIVER", d, 1);
    }
    void TearDown() override {
        if (hadDriver_)
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::string saved_;
    bool hadDriver_ = false;
};

TEST_F(DeviceTest, MissingDeviceFallsBackToSilenceWithAWarning) {
    SetDriver("no-such-audio-driver");
    EXPECT_FALSE(audio().OpenDevice());
    EXPECT_STREQ(audio().BackendName(), "null");
    EXPECT_TRUE(tw.LogContains("could not open the sound device", LogLevel::Warning));
    auto* src = MakeSource("Fail");
    src->Play();
    Step();
    // Playback still counts as running, because the system keeps the voice and its position
    // whatever the backend does.
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(DeviceTest, DummyDeviceOpensAndPlays) {
    SetDriver("dummy");
    ASSERT_TRUE(audio().OpenDevice());
    EXPECT_STREQ(audio().BackendName(), "SDL_mixer");
    auto* src = MakeSource("GamePlay");
    // Looping keeps the main playback alive through the whole test, however long the clip is.
    src->SetLoop(true);
    src->SetPitch(1.3f);
    src->Play();
    src->PlayOneShot(audio().Clip("ButtonTap"));
    for (int i = 0; i < 20; ++i) {
        // The volume falls from 1 to 0.05 in steps of 0.05, each large enough for the late tick to
        // pass a new gain to the device.
        src->SetVolume(1.0f - static_cast<float>(i) / 20);
        Step();
    }
    src->Pause();
    // The application pause falls inside the source's own pause; ending it must leave the voice in
    // place for UnPause to resume.
    world().SendApplicationPause(true);
    world().SendApplicationPause(false);
    src->UnPause();
    Step();
    EXPECT_TRUE(src->isPlaying());
}

}  // namespace
}  // namespace platform

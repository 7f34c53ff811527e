/*
 * Drives the music service and its tracks through simulated time and checks what is heard. The
 * fixture adds two tracks, Menu and GamePlay. A test calls the service or a track, steps the
 * world, then reads source volumes, play states, voices and the active list. Mid-fade volumes are
 * compared with Faded(), which evaluates the same curve the tweens use. List changes are checked
 * right after a call, while playback and volume need at least one step.
 */
#include "game/foundation/audio/music_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/audio/music_component.h"
#include "game/foundation/audio/sound_test_fixture.h"
#include "platform/core/objects.h"
#include "platform/storage/preferences.h"
#include "platform/tween/ease.h"

namespace game {
namespace {

using platform::AudioSystem;
using platform::Preferences;
using testing::SoundTest;
using Names = std::vector<std::string>;

// The fades use the tween library's default curve.
float Faded(float from, float to, double t) {
    // The cap at 1 lets callers ask past the end of a fade and still get its final value, so a
    // loop may run a few frames longer than the fade.
    float k =
        platform::Eases::Evaluate(platform::Eases::kDefault, static_cast<float>(std::min(1.0, t)));
    // Works in both directions: from 0.75 to 0 with k at 0.5 gives 0.75 - 0.375 = 0.375.
    return from + (to - from) * k;
}

// An absolute volume difference, about 5% of the 0.75 the tracks play at.
constexpr float kFrameSlack = 0.04f;  // a frame of a 1 s fade, and the frame the fade starts

// Adds the two tracks on top of the sound fixture, whose own set-up has to run first. The pointers
// own nothing: a test that destroys a track's object must not read its pointer afterwards.
class MusicTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        menu = AddTrack("Menu");
        gameplay = AddTrack("GamePlay");
    }
    MusicComponent* menu = nullptr;
    MusicComponent* gameplay = nullptr;
};

TEST_F(MusicTest, ATrackIsSilentUntilPlayedThenFadesInOverOneSecond) {
    EXPECT_FLOAT_EQ(VolumeOf(menu), 0);
    EXPECT_FALSE(menu->AudioSource()->isPlaying());
    // The volume to play at is held apart from the source's current volume, so a source at 0 still
    // knows that its fade-in ends at 0.75.
    EXPECT_FLOAT_EQ(menu->PreviousVolume(), 0.75f);
    EXPECT_EQ(menu->AudioSource()->outputAudioMixerGroup()->name(), "Music");
    music->Play("Menu");
    // The track joins the active list within the call, before a frame has run.
    EXPECT_EQ(ActiveNames(music), Names{"Menu"});
    Step();
    EXPECT_TRUE(menu->AudioSource()->isPlaying());
    // The fade really runs one frame ahead of t, because of the step above; the slack covers that.
    for (double t : {0.25, 0.5, 0.75}) {
        tw.StepSeconds(0.25);
        EXPECT_NEAR(VolumeOf(menu), Faded(0, 0.75f, t), kFrameSlack) << t;
    }
    // 0.75 + 0.3 = 1.05 s, past the end of the fade, so the volume can be compared without slack.
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(VolumeOf(menu), 0.75f);
}

// Volumes of both tracks, frame by frame, through the cross-fade from Menu to GamePlay.
TEST_F(MusicTest, PlayCrossFadesTheOtherActiveTrackOutAndTheNewOneIn) {
    music->Play("Menu");
    tw.StepSeconds(1.2);
    // The cross-fade below is computed from a full 0.75. If the first fade had not finished, every
    // later comparison would be off, so the test ends here instead.
    ASSERT_FLOAT_EQ(VolumeOf(menu), 0.75f);
    music->Play("GamePlay");
    // Menu leaves the active list at once, although it is still heard for the length of its
    // fade-out.
    EXPECT_EQ(ActiveNames(music), Names{"GamePlay"});
    Step();
    EXPECT_TRUE(gameplay->AudioSource()->isPlaying());
    double t = 0;
    // At 60 frames a second, 66 frames are 1.1 s: the loop passes the end of both fades, where
    // Faded() stays at its target.
    for (int frame = 1; frame <= 66; ++frame) {
        Step();
        t += tw.fixedDelta();
        EXPECT_NEAR(VolumeOf(menu), Faded(0.75f, 0, t), kFrameSlack) << "frame " << frame;
        EXPECT_NEAR(VolumeOf(gameplay), Faded(0, 0.75f, t), kFrameSlack) << "frame " << frame;
        // Both are heard through the fade.
        if (t < 0.9) {
            // Counted only up to 0.9 s, because the old voice ends at about 1 s and the exact
            // frame is not fixed here.
            EXPECT_EQ(AudioSystem::Current().VoiceCount(), 2u) << "frame " << frame;
        }
    }
    // The faded-out track has stopped; the new one plays on at its volume.
    EXPECT_FALSE(menu->AudioSource()->isPlaying());
    EXPECT_EQ(VoicesOf("Menu"), 0);
    EXPECT_EQ(VoicesOf("GamePlay"), 1);
    EXPECT_FLOAT_EQ(VolumeOf(gameplay), 0.75f);
    EXPECT_FLOAT_EQ(menu->PreviousVolume(), 0.75f) << "a stop keeps the volume to play at";
}

TEST_F(MusicTest, PlayingTheCurrentTrackAgainNeitherStopsNorRestartsIt) {
    music->Play("Menu");
    tw.StepSeconds(0.5);
    const float half = VolumeOf(menu);
    const float position = menu->AudioSource()->time();
    // The voice id identifies one playback. A restart would open a new voice, so an unchanged id
    // below shows that the old one goes on.
    const auto voice = AudioSystem::Current().Voices().at(0).id;
    music->Play("Menu");
    Step();
    EXPECT_EQ(ActiveNames(music), Names{"Menu"});
    EXPECT_EQ(AudioSystem::Current().Voices().at(0).id, voice);
    // A restart would have put the position back near 0.
    EXPECT_GT(menu->AudioSource()->time(), position);
    // Re-tweened from where it was to the volume it plays at, over a new second.
    tw.StepSeconds(0.5);
    EXPECT_NEAR(VolumeOf(menu), Faded(half, 0.75f, 0.5), kFrameSlack);
    // Tells the new fade from the old one: the first fade would have been complete by now, at just
    // over 1 s, and the volume already 0.75.
    EXPECT_LT(VolumeOf(menu), 0.75f);
    // 0.5 + 0.6 = 1.1 s into the second fade, so it is complete.
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(VolumeOf(menu), 0.75f);
}

TEST_F(MusicTest, SwitchingMusicOffFadesOutAndPausesAndOnFadesBackWhereItWas) {
    // Collects each signalled value, so the last check proves both the number and the order of the
    // signals.
    std::vector<bool> raised;
    platform::Connection c =
        music->OnMusicStatusChanged().Connect([&](bool on) { raised.push_back(on); });
    music->Play("Menu");
    tw.StepSeconds(1.5);
    music->SetIsMusicEnabled(false);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Preferences::GetInt("Kesto.MusicService.IsMusicEnabled", -1), 0);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(VolumeOf(menu), Faded(0.75f, 0, 0.5), kFrameSlack);
    // The pause waits for the end of the fade-out, so half way through the source still plays.
    EXPECT_TRUE(menu->AudioSource()->isPlaying());
    tw.StepSeconds(0.6);
    EXPECT_TRUE(menu->AudioSource()->isPaused());
    // Read only once the track is paused; during the fade-out the position was still moving.
    const float position = menu->AudioSource()->time();
    EXPECT_EQ(ActiveNames(music), Names{"Menu"}) << "a paused track stays active";

    music->SetIsMusicEnabled(true);
    Step();
    EXPECT_TRUE(menu->AudioSource()->isPlaying());
    // One frame has passed since the resume, about 0.017 s, which fits in the 0.05 s allowed.
    EXPECT_NEAR(menu->AudioSource()->time(), position, 0.05f) << "resumed, not restarted";
    tw.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(VolumeOf(menu), 0.75f);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(MusicTest, PlayWithMusicOffWaitsAndStartsFromTheBeginningWhenSwitchedOn) {
    music->Play("Menu");
    tw.StepSeconds(1.2);
    // Menu fades out and is paused here, so two tracks with different histories meet the switch-on
    // below.
    music->SetIsMusicEnabled(false);
    tw.StepSeconds(1.2);
    // With music off, the other track only leaves the active list (it stays paused).
    music->Play("GamePlay");
    // Time passes with music off to show that the waiting track does not start by itself.
    tw.StepSeconds(0.5);
    EXPECT_EQ(ActiveNames(music), Names{"GamePlay"});
    EXPECT_FALSE(gameplay->AudioSource()->isPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(gameplay), 0);
    EXPECT_TRUE(menu->AudioSource()->isPaused());

    // Switching on acts on the active list: GamePlay is there and starts, while Menu has left it
    // and stays paused.
    music->SetIsMusicEnabled(true);
    Step();
    EXPECT_TRUE(gameplay->AudioSource()->isPlaying());
    EXPECT_LT(gameplay->AudioSource()->time(), 0.05f);
    EXPECT_TRUE(menu->AudioSource()->isPaused()) << "no longer active: not resumed";
    tw.StepSeconds(0.5);
    EXPECT_NEAR(VolumeOf(gameplay), Faded(0, 0.75f, 0.5), kFrameSlack);
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(VolumeOf(gameplay), 0.75f);
}

TEST_F(MusicTest, StopAllAndStopFadeOutLeaveTheActiveListAndStop) {
    // Played through the components rather than the service, whose Play would fade the other track
    // out.
    menu->Play(false, 1);
    gameplay->Play(false, 1);  // no stopAll: both play together
    tw.StepSeconds(1.1);
    EXPECT_EQ(ActiveNames(music), (Names{"Menu", "GamePlay"}));
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 2u);
    music->StopAll();
    // The list empties within the call, but both voices last until their fade-outs end: two are
    // left at 0.5 s and none at 1.1 s.
    EXPECT_TRUE(music->ActiveMusicList().empty());
    tw.StepSeconds(0.5);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 2u);
    tw.StepSeconds(0.6);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
    // A track played again after a stop starts from the beginning.
    music->Play("Menu");
    Step();
    EXPECT_LT(menu->AudioSource()->time(), 0.05f);
}

TEST_F(MusicTest, DuplicateTracksAreLoggedAndNeverRegisteredAndAPersistentOneIsDestroyed) {
    // Menu is brought to full volume first, so that a duplicate which disturbed it would show in
    // the checks at the end.
    music->Play("Menu");
    tw.StepSeconds(1.1);
    tw.ClearLog();
    // A copy that is not persistent is only left out of the list: its component stays alive.
    MusicComponent* copy = AddTrack("Menu");
    EXPECT_EQ(tw.LogCount("Multiple music items added: Menu"), 1);
    EXPECT_FALSE(tw.LogContains("Destroying duplicate: "));
    EXPECT_EQ(music->MusicList().size(), 2u);
    EXPECT_TRUE(copy->IsAlive());

    tw.ClearLog();
    MusicComponent::Settings s;
    // The leading space is trimmed when names are compared, so this clashes with GamePlay. The log
    // prints the name as given, hence the two spaces in the expected messages.
    s.musicName = " GamePlay";
    s.persist = true;
    // Held by a Ref because the component is destroyed while it is being added; a Ref then reads
    // as empty, where a plain pointer would dangle.
    platform::Ref<MusicComponent> persistent = AddTrack(s);
    EXPECT_EQ(tw.LogCount("Multiple music items added:  GamePlay"), 1);
    EXPECT_EQ(tw.LogCount("Destroying duplicate:  GamePlay"), 1);
    EXPECT_FALSE(persistent);
    Step();
    EXPECT_EQ(music->MusicList().size(), 2u);
    EXPECT_EQ(music->Get("GamePlay").Get(), gameplay);
    // The first Menu plays on, untouched.
    EXPECT_TRUE(menu->AudioSource()->isPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(menu), 0.75f);
    EXPECT_EQ(music->Get("Menu").Get(), menu);
}

TEST_F(MusicTest, APersistentTrackSurvivesASceneChangeAndItsCopyIsDestroyed) {
    MusicComponent::Settings s;
    s.musicName = "Theme";
    s.persist = true;
    // The clip is Menu's: a track's name and its clip's name need not match.
    s.clips = {Clip("Menu")};
    MusicComponent* theme = AddTrack(s);
    // A persistent track's object is in another scene than the services object, so it does not go
    // away with that scene.
    EXPECT_NE(theme->gameObject()->sceneHandle(), services->sceneHandle());
    music->Play("Theme");
    tw.StepSeconds(1.1);
    // A second track with the same settings is destroyed while it is being added, so the Ref is
    // empty at once and the first one plays on.
    platform::Ref<MusicComponent> again = AddTrack(s);
    EXPECT_FALSE(again);
    EXPECT_TRUE(theme->AudioSource()->isPlaying());
}

TEST_F(MusicTest, DisablingATrackFadesItOutAndUnregistersIt) {
    music->Play("Menu");
    tw.StepSeconds(1.1);
    menu->SetEnabled(false);
    // Unregistering happens within the call, while the fade-out runs on for a second on the source
    // of the disabled component.
    EXPECT_FALSE(music->Has("Menu"));
    EXPECT_TRUE(music->ActiveMusicList().empty());
    tw.StepSeconds(0.5);
    EXPECT_NEAR(VolumeOf(menu), Faded(0.75f, 0, 0.5), kFrameSlack);
    tw.StepSeconds(0.6);
    EXPECT_FALSE(menu->AudioSource()->isPlaying());
    tw.ClearLog();
    // The name is no longer registered, so playing it only logs.
    music->Play("Menu");
    EXPECT_TRUE(tw.LogContains("Can't find music: Menu"));
}

// A track destroyed in the middle of a fade: the fade and its completion are dropped, and
// the services carry on.
TEST_F(MusicTest, ATrackDestroyedMidFadeIsSkipped) {
    music->Play("Menu");
    tw.StepSeconds(0.4);
    platform::Destroy(menu->gameObject());
    // Menu is still fading in when its object is destroyed, so this Play has to pass over a track
    // that is going away.
    music->Play("GamePlay");
    tw.StepSeconds(0.5);
    EXPECT_EQ(ActiveNames(music), Names{"GamePlay"});
    EXPECT_EQ(VoicesOf("Menu"), 0);
    // Only the audio source goes: the track's fades end with it.
    auto* src = gameplay->AudioSource();
    // The component outlives its source here. The calls below must therefore cope with a track
    // that has no source, and the wait of 0.6 s covers the time its fade would have ended.
    platform::DestroyImmediate(src);
    tw.StepSeconds(0.6);
    gameplay->Stop(0.2f);
    gameplay->UnPause(0.2f);
    music->PauseAll();
    tw.StepSeconds(0.5);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
    EXPECT_TRUE(music->ActiveMusicList().empty());
}

TEST_F(MusicTest, FadeCallbacksGetTheTrackAndAVolumeFadeSetsTheVolumeToPlayAt) {
    music->Play("Menu");
    tw.StepSeconds(1.1);
    std::vector<MusicComponent*> done;
    menu->FadeToVolume(0.3f, 0.5f, [&](MusicComponent& m) { done.push_back(&m); });
    // The volume to play at changes when the fade is requested, not when it ends.
    EXPECT_FLOAT_EQ(menu->PreviousVolume(), 0.3f);
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(VolumeOf(menu), 0.3f);
    menu->FadeToPitch(1.2f, 0.2f, [&](MusicComponent& m) { done.push_back(&m); });
    tw.StepSeconds(0.3);
    // Menu appears twice, once from each callback: both were handed the track they were set on.
    EXPECT_EQ(done, (std::vector<MusicComponent*>{menu, menu}));
    // Pause and resume come back to the new volume.
    menu->Pause(0.2f);
    tw.StepSeconds(0.3);
    menu->UnPause(0.2f);
    tw.StepSeconds(0.3);
    // Had the fade left the volume to play at alone, the resume would have climbed back to 0.75.
    EXPECT_FLOAT_EQ(VolumeOf(menu), 0.3f);
    menu->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(menu->PreviousVolume(), 0.5f);
    tw.ClearLog();
    menu->SetRandomClip();  // one clip: nothing, silently
    // SoundComponent logs a message in the same case; a music track does not.
    EXPECT_FALSE(tw.LogContains("random clip"));
}

// The clean-up stops non-looping tracks once they have played out, never one still
// waiting for its fade-in, and runs again after it has ended.
TEST_F(MusicTest, CleanUpStopsPlayedOutTracksButNotOnesThatHaveNotStarted) {
    MusicComponent::Settings s;
    s.musicName = "Jingle";
    s.loop = false;
    // 1.5 s lies between two checks of the clean-up, so the tests below can look before and after
    // the clip ends and again after the next check.
    s.clips = {ShortClip("Jingle", 1.5f)};
    MusicComponent* jingle = AddTrack(s);

    music->Play("Jingle");
    EXPECT_TRUE(music->IsCleanUpRunning());
    EXPECT_EQ(ActiveNames(music), Names{"Jingle"})
        << "the first check comes before the fade-in starts it";
    Step();
    EXPECT_TRUE(jingle->AudioSource()->isPlaying());
    // About 1.3 s have been played of 1.5 s, so the checks so far must leave the track alone.
    tw.StepSeconds(1.3);
    EXPECT_EQ(ActiveNames(music), Names{"Jingle"});
    // Played out at 1.5 s; found by the check at 2 s and stopped.
    tw.StepSeconds(0.8);
    // 1.3 + 0.8 = 2.1 s, just past the check at 2 s.
    EXPECT_FALSE(jingle->AudioSource()->isPlaying());
    EXPECT_TRUE(music->ActiveMusicList().empty());
    // Now at 3.2 s, which leaves time for another check that finds the list empty and ends the
    // routine.
    tw.StepSeconds(1.1);
    EXPECT_FALSE(music->IsCleanUpRunning()) << "nothing active: the routine ends";

    // Played again, the clean-up starts again.
    music->Play("Jingle");
    EXPECT_TRUE(music->IsCleanUpRunning());
    // 1 s into a 1.5 s clip: still playing, so still active.
    tw.StepSeconds(1.0);
    EXPECT_EQ(ActiveNames(music), Names{"Jingle"});
    tw.StepSeconds(1.5);
    EXPECT_TRUE(music->ActiveMusicList().empty());
}

TEST_F(MusicTest, CleanUpLeavesATrackThatWaitsForMusicOrIsPaused) {
    MusicComponent::Settings s;
    s.musicName = "Jingle";
    s.loop = false;
    s.clips = {ShortClip("Jingle", 3)};
    MusicComponent* jingle = AddTrack(s);

    music->SetIsMusicEnabled(false);
    music->Play("Jingle");
    // Long enough for several checks, in which a source that does not play must not be taken for
    // one that has played out.
    tw.StepSeconds(2.5);
    EXPECT_EQ(ActiveNames(music), Names{"Jingle"}) << "never started: not stopped";
    music->SetIsMusicEnabled(true);
    tw.StepSeconds(1.5);
    // The fade-out lasts another second and the track plays on through it, so the pause comes at
    // about 1.5 + 1 = 2.5 s of the 3 s clip.
    music->SetIsMusicEnabled(false);  // paused mid-way
    tw.StepSeconds(3);
    EXPECT_EQ(ActiveNames(music), Names{"Jingle"}) << "paused: not played out";
    music->SetIsMusicEnabled(true);
    tw.StepSeconds(0.2);
    EXPECT_TRUE(jingle->AudioSource()->isPlaying());
    // About 2.5 s at the pause plus 0.2 s since: a restart would read 0.2 s.
    EXPECT_GT(jingle->AudioSource()->time(), 2.4f) << "resumed where it was paused";
    // The last 0.3 s of the clip run out, and a check follows within the wait.
    tw.StepSeconds(2);
    EXPECT_TRUE(music->ActiveMusicList().empty());
    // Played out, it is not started again by the next switch-on.
    music->SetIsMusicEnabled(false);
    // The active list is empty, so switching on has nothing to start.
    music->SetIsMusicEnabled(true);
    tw.StepSeconds(0.5);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
}

TEST_F(MusicTest, AnEmptyClipListStartsASourceWithoutAClip) {
    MusicComponent::Settings s;
    s.musicName = "Silence";
    MusicComponent* silence =
        platform::GameObject::Create("Silence")->AddComponent<MusicComponent>(s);
    EXPECT_EQ(silence->AudioSource()->clip(), nullptr);
    music->Play("Silence");
    tw.StepSeconds(1.1);
    // Tracks loop by default and the clean-up stops only non-looping ones, so a track without a
    // clip stays active while using no voice.
    EXPECT_EQ(ActiveNames(music), Names{"Silence"});
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
}

}  // namespace
}  // namespace game

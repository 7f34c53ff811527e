/*
 * Checks sound effects from lookup by name to the voices that are heard, and the stored switches
 * of sound and music. Most tests use the shared fixture: they add sounds, play them through the
 * service or the component, step the world and read the sources and voices. The later tests create
 * their own world, because they restart it, only read the name tables, or build the objects as the
 * main scene does.
 */
#include "game/foundation/audio/sound_service.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/foundation/audio/music_type.h"
#include "game/foundation/audio/sound_component.h"
#include "game/foundation/audio/sound_objects.h"
#include "game/foundation/audio/sound_test_fixture.h"
#include "game/foundation/audio/sound_type.h"
#include "platform/core/objects.h"
#include "platform/core/world.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using platform::AudioSystem;
using platform::Preferences;
using testing::SoundTest;

// One lookup: the name asked for and whether a registered sound should answer to it.
struct LookupCase {
    const char* asked;
    bool found;
};

class SoundLookupTest : public SoundTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(SoundLookupTest, NamesAreTrimmedAndCaseSensitive) {
    SoundComponent* tap = AddSound("ButtonTap");
    AddSound(" Fail ");  // a registered name with spaces is trimmed too
    const LookupCase& c = GetParam();
    // Adding the sounds may have logged something, so the log is cleared before the checks that
    // depend on it.
    tw.ClearLog();
    // Has goes first: Get logs a miss, and the check that nothing was logged would then fail.
    EXPECT_EQ(sounds->Has(c.asked), c.found);
    EXPECT_FALSE(tw.LogContains("Can't find sound: ")) << "Has never logs";
    platform::Ref<SoundComponent> got = sounds->Get(c.asked);
    EXPECT_EQ(static_cast<bool>(got), c.found);
    // The message carries the name as asked, untrimmed, and must appear exactly when the lookup
    // fails.
    EXPECT_EQ(tw.LogContains("Can't find sound: " + std::string(c.asked)), !c.found);
    // Of the names that are found, these must give the ButtonTap component itself and not just
    // some match.
    if (c.found && std::string(c.asked).find("Tap") != std::string::npos) {
        EXPECT_EQ(got.Get(), tap);
    }
}

// Spaces and a tab around a name are ignored, but a space inside it counts: "Button Tap" is not
// "ButtonTap".
INSTANTIATE_TEST_SUITE_P(Names, SoundLookupTest,
                         ::testing::Values(LookupCase{"ButtonTap", true},
                                           LookupCase{"  ButtonTap\t", true},
                                           LookupCase{"Fail", true}, LookupCase{"buttontap", false},
                                           LookupCase{"Button Tap", false}, LookupCase{"", false}));

TEST_F(SoundTest, ADuplicateNameIsLoggedAndAddedAndTheFirstOnePlays) {
    SoundComponent* first = AddSound("Confetti");
    tw.ClearLog();
    SoundComponent* second = AddSound("Confetti");
    EXPECT_EQ(tw.LogCount("Multiple sound items added: Confetti"), 1);
    // The size is asserted because a duplicate sound is still registered, unlike a duplicate music
    // track, which is left out of its list.
    ASSERT_EQ(sounds->SoundList().size(), 2u);
    sounds->Play("Confetti");
    EXPECT_TRUE(first->AudioSource()->isPlaying());
    EXPECT_FALSE(second->AudioSource()->isPlaying());
    // Adding a registered component again changes nothing.
    sounds->Add(first);
    EXPECT_EQ(sounds->SoundList().size(), 2u);
}

TEST_F(SoundTest, ASecondPlayOverlapsAsAOneShotWithoutCuttingTheFirst) {
    SoundComponent* swoosh = AddSound("Swoosh");  // 0.28 s
    sounds->Play("Swoosh");
    // The sound lasts 0.28 s, so after 0.1 s it is still playing and the second Play has to
    // overlap it.
    Step(6);  // 0.1 s
    const float before = swoosh->AudioSource()->time();
    EXPECT_GT(before, 0.05f);
    sounds->Play("Swoosh");
    Step(1);
    auto voices = AudioSystem::Current().Voices();
    ASSERT_EQ(voices.size(), 2u);
    // The source's own playback comes first and the one-shot second.
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_GT(swoosh->AudioSource()->time(), before) << "the first playback goes on";
    // Both heard at the sound's volume through the sound group.
    for (const auto& v : voices)
        EXPECT_NEAR(v.gain, 0.75f, 1e-4f);
    EXPECT_EQ(swoosh->AudioSource()->outputAudioMixerGroup()->name(), "Sound");
    // The first ends on its own time; the one-shot a little later.
    tw.StepSeconds(0.2);
    // The first started 0.1 s before the one-shot. About 0.32 s have passed since then, more than
    // its 0.28 s, while the one-shot is only some 0.22 s old.
    voices = AudioSystem::Current().Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices[0].oneShot);
    // The one-shot is now about 0.42 s old, so it has ended too.
    tw.StepSeconds(0.2);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
}

TEST_F(SoundTest, WithSoundOffPlayAndUnPauseDoNothingWhilePauseAndStopStillAct) {
    SoundComponent* fail = AddSound("Fail");
    SoundComponent* tap = AddSound("ButtonTap");
    fail->Play();
    tap->Play();
    Step();
    std::vector<bool> raised;
    platform::Connection c =
        sounds->OnSoundStatusChanged().Connect([&](bool on) { raised.push_back(on); });

    sounds->SetIsSoundEnabled(false);  // stops every sound at once
    EXPECT_EQ(raised, std::vector<bool>{false});
    // The default of -1 would show up if the key had not been written.
    EXPECT_EQ(Preferences::GetInt("Kesto.SoundService.IsSoundEnabled", -1), 0);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);

    // Tried by name and on the component, since both ways end in the same check of the switch.
    sounds->Play("Fail");
    fail->Play();
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);

    // Switching on resumes nothing.
    sounds->SetIsSoundEnabled(true);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
    fail->Play();
    Step();
    ASSERT_TRUE(fail->AudioSource()->isPlaying());
    // Switched off behind the service's back, so nothing was stopped: Pause and StopAll
    // still act, UnPause does not.
    Preferences::SetInt("Kesto.SoundService.IsSoundEnabled", 0);
    // Pause does not read the switch, so it works although sound now reads as off.
    fail->Pause();
    EXPECT_TRUE(fail->AudioSource()->isPaused());
    fail->UnPause();
    // Goes through each sound's UnPause, which reads the switch and returns, so the source stays
    // paused.
    sounds->UnPauseAll();
    EXPECT_TRUE(fail->AudioSource()->isPaused());
    sounds->StopAll();
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
    // The direct write to the preferences raised nothing: only the two calls to SetIsSoundEnabled
    // are recorded.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(SoundTest, PauseAllAndUnPauseAllHoldAndResumeEverySound) {
    SoundComponent* fail = AddSound("Fail");
    SoundComponent* chest = AddSound("ChestOpen");
    fail->Play();
    chest->Play();
    Step(3);
    sounds->PauseAll();
    const float at = fail->AudioSource()->time();
    Step(10);
    // Ten frames have passed, about 0.17 s, and a paused source must not have moved at all.
    EXPECT_FLOAT_EQ(fail->AudioSource()->time(), at);
    EXPECT_TRUE(chest->AudioSource()->isPaused());
    sounds->UnPauseAll();
    Step(2);
    EXPECT_GT(fail->AudioSource()->time(), at);
    EXPECT_TRUE(chest->AudioSource()->isPlaying());
}

TEST_F(SoundTest, SettingsAreAppliedAtCreationAndAnEmptyClipListPlaysNothing) {
    SoundComponent::Settings s;
    s.soundName = "Unlock";
    s.volume = 0.4f;
    s.pitch = 1.5f;
    s.loop = true;
    // The first clip is the one set at creation; the second is there for the random picks below.
    s.clips = {Clip("Unlock"), Clip("ChestOpen")};
    auto* go = platform::GameObject::Create("Unlock");
    SoundComponent* unlock = go->AddComponent<SoundComponent>(s);
    platform::AudioSource* src = unlock->AudioSource();
    ASSERT_NE(src, nullptr);
    // The component works on the audio source of its own object, which it added since the object
    // had none.
    EXPECT_EQ(go->GetComponent<platform::AudioSource>(), src);
    EXPECT_EQ(src->clip(), Clip("Unlock"));
    EXPECT_FLOAT_EQ(src->volume(), 0.4f);
    EXPECT_FLOAT_EQ(src->pitch(), 1.5f);
    EXPECT_TRUE(src->loop());
    EXPECT_FALSE(src->playOnAwake());
    EXPECT_FALSE(src->mute());

    // Each random pick is the other clip.
    for (int i = 0; i < 4; ++i) {
        // With two clips and the current one excluded, each call has to switch to the other, so
        // four rounds go back and forth and no random seed is needed.
        platform::AudioClipPtr was = src->clip();
        unlock->SetRandomClip();
        EXPECT_NE(src->clip(), was);
    }

    SoundComponent* empty = AddSound("StandardTap", {});
    EXPECT_EQ(empty->AudioSource()->clip(), nullptr);
    tw.ClearLog();
    empty->SetRandomClip();
    // The message speaks of one clip, but the same branch handles an empty list.
    EXPECT_TRUE(tw.LogContains("You have only one clip in clips list. Can't set random clip!"));
    sounds->Play("StandardTap");
    Step();
    EXPECT_FALSE(empty->AudioSource()->isPlaying());
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
}

TEST_F(SoundTest, ASoundWithoutAddToServiceOrDisabledIsNotFound) {
    SoundComponent::Settings s;
    s.soundName = "ButtonTick";
    s.addToService = false;
    platform::GameObject::Create("Tick")->AddComponent<SoundComponent>(s);
    // The component exists and is enabled, yet it does not register because the setting is off.
    EXPECT_FALSE(sounds->Has("ButtonTick"));

    SoundComponent* tap = AddSound("ButtonTap");
    EXPECT_TRUE(sounds->Has("ButtonTap"));
    // Deactivating the object disables its component, which takes it off the list; activating it
    // registers it again.
    tap->gameObject()->SetActive(false);
    EXPECT_FALSE(sounds->Has("ButtonTap"));
    tap->gameObject()->SetActive(true);
    EXPECT_TRUE(sounds->Has("ButtonTap"));
    platform::Destroy(tap->gameObject());
    // The lookup is checked after a frame, once the destruction has been carried out.
    Step();
    EXPECT_FALSE(sounds->Has("ButtonTap"));
}

TEST_F(SoundTest, FadesEndWithTheirSourceAndCallBackOnlyWhenTheyComplete) {
    SoundComponent* a = AddSound("Fail");
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran: 10 means the pitch fade
    // alone completed.
    int done = 0;
    a->FadeToVolume(0.2f, 0.5f, [&] { ++done; });
    tw.StepSeconds(0.25);
    // A new fade cuts the old one without completing it.
    a->FadeToPitch(2, 0.2f, [&] { done += 10; });
    // Past the end of the pitch fade and past the 0.5 s at which the first fade would have ended,
    // had it not been cut.
    tw.StepSeconds(0.6);
    EXPECT_EQ(done, 10);
    EXPECT_FLOAT_EQ(a->AudioSource()->pitch(), 2);
    // The volume fade was cut half way, so the volume stays above its target of 0.2.
    EXPECT_GT(a->AudioSource()->volume(), 0.2f);

    // The source goes away mid-fade: the fade stops untouched, no callback.
    SoundComponent* b = AddSound("Swoosh");
    b->FadeToVolume(0, 1, [&] { done += 100; });
    Step(5);
    platform::Destroy(b->gameObject());
    // Longer than the whole 1 s fade, so a callback that was still pending would have run by now.
    tw.StepSeconds(1.5);
    EXPECT_EQ(done, 10);
}

TEST_F(SoundTest, SnapshotsMoveTheMixerOverTheDuration) {
    auto& mixer = AudioSystem::Current().Mixer();
    auto quiet = mixer.CreateSnapshot("Quiet");
    quiet->SetVolume(sounds->SoundMixerGroup(), 0);
    sounds->TransitionToSnapshot(*quiet, 0.5f);
    tw.StepSeconds(0.25);
    // 0.25 s is half of the 0.5 s transition, so the group is half way from 1 to 0.
    EXPECT_NEAR(sounds->SoundMixerGroup()->volume(), 0.5f, 0.05f);
    // 0.25 + 0.3 = 0.55 s, just past the end, so the exact target can be expected.
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(sounds->SoundMixerGroup()->volume(), 0);
    EXPECT_EQ(mixer.targetSnapshot(), "Quiet");
}

// The switches are stored, as 1 or 0, and read back by the services of the next run.
TEST(SoundSwitchesTest, PersistAcrossARestart) {
    platform::testing::TestWorld tw;
    // Each run makes new services, so a switch that is still off after a restart can only have
    // come from the preferences.
    auto make = [] {
        auto* go = platform::GameObject::Create("Services");
        return std::pair{go->AddComponent<SoundService>(), go->AddComponent<MusicService>()};
    };
    auto [sounds, music] = make();
    EXPECT_TRUE(sounds->IsSoundEnabled());
    EXPECT_TRUE(music->IsMusicEnabled());
    sounds->SetIsSoundEnabled(false);
    music->SetIsMusicEnabled(false);
    tw.Step();
    tw.Restart();
    {
        auto [s2, m2] = make();
        EXPECT_FALSE(s2->IsSoundEnabled());
        EXPECT_FALSE(m2->IsMusicEnabled());
        // Only sound is switched back on, so the third run shows that the two switches are stored
        // separately.
        s2->SetIsSoundEnabled(true);
        tw.Step();
    }
    tw.Restart();
    {
        auto [s3, m3] = make();
        EXPECT_TRUE(s3->IsSoundEnabled());
        EXPECT_FALSE(m3->IsMusicEnabled());
        // Only a stored 1 reads as on.
        Preferences::SetInt("Kesto.MusicService.IsMusicEnabled", 2);
        EXPECT_FALSE(m3->IsMusicEnabled());
        // Written straight to the preferences and seen at once by the same service: it reads the
        // switch each time it is asked.
        Preferences::SetInt("Kesto.MusicService.IsMusicEnabled", 1);
        EXPECT_TRUE(m3->IsMusicEnabled());
    }
}

TEST(SoundTypeTest, TablesListEveryNameWithItsLabelAndASynthesisedClip) {
    platform::testing::TestWorld tw;
    // The counts are fixed on purpose of the check: a name added to either table changes its own
    // size and the total of 20 below.
    ASSERT_EQ(SoundType::Entries().size(), 18u);
    EXPECT_EQ(SoundType::Entries().front().label, "Common/ButtonDown");
    EXPECT_EQ(SoundType::Entries().back().value, "StandardTap");
    ASSERT_EQ(MusicType::Entries().size(), 2u);
    EXPECT_EQ(MusicType::Entries()[1].label, "Common/GamePlay");
    std::set<std::string> names;
    for (const auto* table : {&SoundType::Entries(), &MusicType::Entries()})
        for (const TypeConstant& e : *table) {
            EXPECT_EQ(e.label, "Common/" + e.value);
            auto clip = AudioSystem::Current().Clip(e.value);
            ASSERT_NE(clip, nullptr) << e.value;
            EXPECT_GT(clip->length(), 0.01f) << e.value;
            names.insert(e.value);
        }
    // A set drops repeats, so 18 + 2 = 20 shows that no name is used twice, not even once in each
    // table.
    EXPECT_EQ(names.size(), 20u);
    // The addresses are compared: the picker gets the table itself and not a copy.
    EXPECT_EQ(&SoundComponent::NameOptions(), &SoundType::Entries());
}

// As the main scene builds them: services and named objects made in one construction,
// started in execution order once it is complete.
TEST(SoundObjectsTest, TheBuiltObjectsRegisterEveryNameWithItsClip) {
    platform::testing::TestWorld tw;
    // Holds back the start of the components until EndConstruction, so the sounds can find the
    // services when they register.
    platform::World::Current().BeginConstruction();
    auto* services = platform::GameObject::Create("Services");
    services->AddComponent<SoundService>();
    services->AddComponent<MusicService>();
    BuildSoundObjects(services->transform());
    BuildMusicObjects(services->transform());
    platform::World::Current().EndConstruction();
    auto sounds = Kesto::GetService<SoundService>();
    auto music = Kesto::GetService<MusicService>();
    ASSERT_TRUE(sounds && music);
    for (const TypeConstant& e : SoundType::Entries()) {
        platform::Ref<SoundComponent> s = sounds->Get(e.value);
        ASSERT_TRUE(s) << e.value;
        // Each sound must hold the clip of its own name; a missing clip would have left the source
        // with none.
        EXPECT_EQ(s->AudioSource()->clip()->name(), e.value);
    }
    for (const TypeConstant& e : MusicType::Entries()) {
        platform::Ref<MusicComponent> m = music->Get(e.value);
        ASSERT_TRUE(m) << e.value;
        EXPECT_TRUE(m->Loop());
        EXPECT_EQ(m->AudioSource()->outputAudioMixerGroup()->name(), "Music");
    }
    // No name was registered twice, and no component looked for a service before it was there.
    EXPECT_FALSE(tw.LogContains("Multiple"));
    EXPECT_FALSE(tw.LogContains("There is no service like"));
    sounds->Play(SoundType::Common::ButtonTap);
    music->Play(MusicType::Common::Menu);
    tw.Step();
    // Play counts are read after one step, and one each shows that a single call by name reached a
    // single sound and a single track.
    EXPECT_EQ(AudioSystem::Current().PlayCount("ButtonTap"), 1);
    EXPECT_EQ(AudioSystem::Current().PlayCount("Menu"), 1);
}

}  // namespace
}  // namespace game

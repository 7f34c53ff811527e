/*
 * Drives the buttons with simulated pointer clicks and checks what comes out: sounds, haptic
 * presets, log lines, events, stored settings and what is shown. The usual path is to build a
 * control, clear the feedback recorded so far, click, and compare, so the lists hold what that
 * click caused. A table runs one test body over the kinds of toggle, and the drawer and the tabs
 * have fixtures of their own on top of the common one. Timed behaviour is reached by stepping the
 * test world, so the seconds in those tests have to fit the controls' own durations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/buttons/button_haptic.h"
#include "game/ui/buttons/button_sound.h"
#include "game/ui/buttons/buttons_test_fixture.h"
#include "game/ui/buttons/custom_toggle_button_behaviour.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/buttons/default_toggle_button.h"
#include "game/ui/buttons/tab_container.h"
#include "game/ui/buttons/toggle_haptic_button.h"
#include "game/ui/buttons/toggle_mode_button.h"
#include "game/ui/buttons/toggle_music_button.h"
#include "game/ui/buttons/toggle_settings_button.h"
#include "game/ui/buttons/toggle_sound_button.h"
#include "platform/core/objects.h"
#include "platform/render/sprite_atlas.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_pager.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using platform::Preferences;
using sdk::HapticPreset;
using Strings = std::vector<std::string>;

// Fixture of the plain tests and base of the table, drawer and tab fixtures; adds event counting
// to ButtonTest.
class ButtonsTest : public testing::ButtonTest {
  protected:
    // Counts the three pointer events of a button.
    struct Events {
        int click = 0, down = 0, up = 0;
    };
    // Connects one counter to each event and ties the connections to the button. The lambdas keep
    // a reference to `e`, so the Events object has to live as long as the button can still be
    // clicked.
    static void Count(BaseButton* b, Events& e) {
        b->OnPointerClickEvent().Connect([&e] { ++e.click; }).BindTo(*b);
        b->OnPointerDownEvent().Connect([&e] { ++e.down; }).BindTo(*b);
        b->OnPointerUpEvent().Connect([&e] { ++e.up; }).BindTo(*b);
    }
};

// --- plain buttons ---

TEST_F(ButtonsTest, AnInteractableClickSoundsPulsesLogsAndRaisesEveryEvent) {
    auto* button = MakeButton<DefaultButton>("Play");
    Events e;
    Count(button, e);
    // Drops whatever was recorded while the button was built, so the lists below belong to this
    // click alone.
    ClearFeedback();
    Click(button);
    // The click follows the release, so its sound is last: OnDown, OnUp, then OnClick.
    EXPECT_EQ(Playing(), (Strings{"ButtonDown", "ButtonUp", "ButtonTap"}));
    ASSERT_EQ(Presets().size(), 1u);
    EXPECT_EQ(Presets()[0].preset, HapticPreset::Selection);
    EXPECT_EQ(tw.LogCount("Button clicked: DefaultButton"), 1)
        << "an empty description names the class";
    EXPECT_EQ(e.click, 1);
    EXPECT_EQ(e.down, 1);
    EXPECT_EQ(e.up, 1);

    // The description is read at each log line, so a text set after the first click names the
    // second. The log is not cleared in between, but the two lines differ, so each is still
    // counted once.
    button->description = "PlayButton";
    Click(button);
    EXPECT_EQ(tw.LogCount("Button clicked: PlayButton"), 1);
}

// The pointer reaches a button that is not interactable all the same. OnClick then gives the
// inactive sound and the warning preset and returns before the log line and the event.
TEST_F(ButtonsTest, ANonInteractableClickGivesTheInactiveFeedbackOnly) {
    auto* button = MakeButton<DefaultButton>("Play");
    button->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Events e;
    Count(button, e);
    ClearFeedback();
    tw.ClearLog();
    Click(button);
    // Press and release do not depend on the switch.
    EXPECT_EQ(Playing(), (Strings{"ButtonDown", "ButtonUp", "ButtonInactive"}));
    ASSERT_EQ(Presets().size(), 1u);
    EXPECT_EQ(Presets()[0].preset, HapticPreset::Warning);
    EXPECT_FALSE(tw.LogContains("Button clicked"));
    EXPECT_EQ(e.click, 0);
    EXPECT_EQ(e.down, 1);
    EXPECT_EQ(e.up, 1);
}

TEST_F(ButtonsTest, SwitchedOffFeedbackStaysSilent) {
    // The flags are set in the function passed to MakeButton, which works on the new button during
    // its setup.
    auto* button = MakeButton<DefaultButton>("Quiet", {0, 0}, [](DefaultButton* b) {
        b->playClickSound = b->playDownSound = b->playUpSound = false;
        b->triggerHaptic = false;
        b->logEvent = false;
    });
    Events e;
    Count(button, e);
    ClearFeedback();
    Click(button);
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(Presets().empty());
    EXPECT_FALSE(tw.LogContains("Button clicked"));
    // The flags silence feedback only; the click event does not depend on them.
    EXPECT_EQ(e.click, 1);
}

TEST_F(ButtonsTest, WithoutASoundServiceAClickStillWorks) {
    auto* button = MakeButton<DefaultButton>("Play");
    // With the service's object gone, ButtonFeedback::PlaySound finds no service and returns
    // early. The click must carry on from there to its log line and its event.
    platform::DestroyImmediate(sounds->gameObject());
    int clicks = 0;
    button->OnPointerClickEvent().Connect([&] { ++clicks; }).BindTo(*button);
    Click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tw.LogCount("Button clicked: DefaultButton"), 1);
}

// --- the toggle table ---

enum class Kind { Plain, Haptic, Mode, Music, Sound, Drawer };

// One row of the table: a toggle of one kind, in a known state, gets one click. A preset can be
// asked for and yet not felt: in HapticOff the click flips the haptics setting from on to off
// first, so the selection preset is requested but held back, and `felt` is false. In
// HapticInactive nothing flips, so the warning preset is played.
struct ToggleCase {
    const char* name;
    Kind kind;
    bool interactable;
    bool before;          // the state (and setting) before the click
    Strings sounds;       // heard after the click
    HapticPreset preset;  // the one preset asked for
    bool felt;            // whether the haptics switch let it through
    // A row expects one event at most: {1, 0} for a toggle to on, {0, 1} for one to off, {0, 0}
    // for a refused click.
    int onEvents, offEvents;
};

// googletest finds this by argument-dependent lookup and prints a row by its name instead of
// dumping its bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the button fixture with googletest's parameter interface, which is what gives TEST_P its
// row through GetParam.
class ToggleTableTest : public ButtonsTest, public ::testing::WithParamInterface<ToggleCase> {
  protected:
    // Returns the base type, so that a single test body can drive every kind.
    BaseToggleButton* Make(Kind kind) {
        // Press and release sounds are off, which leaves only the click's own sound for a row to
        // list.
        auto quiet = [](BaseToggleButton* b) { b->playDownSound = b->playUpSound = false; };
        switch (kind) {
            case Kind::Plain:
                return MakeButton<DefaultToggleButton>("Plain", {}, quiet);
            case Kind::Haptic:
                return MakeButton<ToggleHapticButton>("Haptic", {}, quiet);
            case Kind::Mode:
                return MakeButton<ToggleModeButton>("Mode", {}, quiet);
            case Kind::Music:
                return MakeButton<ToggleMusicButton>("Music", {}, quiet);
            case Kind::Sound:
                return MakeButton<ToggleSoundButton>("Sound", {}, quiet);
            case Kind::Drawer:
                return MakeButton<ToggleSettingsButton>("Drawer", {}, quiet);
        }
        // Each value of Kind returns above; this line is for the compiler and for a value outside
        // the enum.
        return nullptr;
    }
    // The stored setting behind a preference toggle, as the preferences hold it.
    static const char* Key(Kind kind) {
        // Plain and Drawer store no setting, so they fall to the default and get null, which makes
        // the test skip the preference check.
        switch (kind) {
            case Kind::Haptic:
                return "Kesto.DataService.IsHapticEnabled";
            case Kind::Mode:
                return "Kesto.DataService.IsClassicEndlessEnabled";
            case Kind::Music:
                return "Kesto.MusicService.IsMusicEnabled";
            case Kind::Sound:
                return "Kesto.SoundService.IsSoundEnabled";
            default:
                return nullptr;
        }
    }
};

// Only Plain and Mode are put into the row's starting state. The other kinds have to start as
// their rows say, with haptics, music and sound on and the drawer closed, so a new row for them
// cannot simply choose another `before`.
TEST_P(ToggleTableTest, AClickFlipsOnlyWhenInteractable) {
    const ToggleCase& c = GetParam();
    BaseToggleButton* toggle = Make(c.kind);
    ASSERT_NE(toggle, nullptr);
    if (c.kind == Kind::Drawer) {
        EXPECT_FALSE(toggle->ToggleState()) << "the drawer starts closed";
    }
    if (c.kind == Kind::Plain)
        toggle->Initialize(c.before);
    // The toggle exists already when the setting is written, and the check below expects it to
    // follow, so its state has to be read from the data service on demand.
    if (c.kind == Kind::Mode)
        data->SetIsClassicEndlessEnabled(c.before);
    // Stops the row here if the start is wrong, since the flip below would then prove nothing.
    ASSERT_EQ(toggle->ToggleState(), c.before);
    toggle->SetInteractable(c.interactable);
    int on = 0, off = 0;
    toggle->OnToggleOnEvent().Connect([&] { ++on; }).BindTo(*toggle);
    toggle->OnToggleOffEvent().Connect([&] { ++off; }).BindTo(*toggle);
    ClearFeedback();

    Click(toggle);

    // With `before` true, an accepted click gives false and a refused one leaves true.
    bool after = c.interactable ? !c.before : c.before;
    EXPECT_EQ(toggle->ToggleState(), after);
    // GetInt falls back to its second argument when the key is missing. In MusicOff the fallback
    // is 1 and the expected value 0, so the row passes only if the click really stored the
    // setting.
    if (const char* key = Key(c.kind)) {
        // Unwritten reads as the state before: a refused click stores nothing.
        EXPECT_EQ(Preferences::GetInt(key, c.before ? 1 : 0), after ? 1 : 0) << key;
    }
    EXPECT_EQ(on, c.onEvents);
    EXPECT_EQ(off, c.offEvents);
    EXPECT_EQ(Playing(), c.sounds);
    auto presets = Presets();
    // An ASSERT and not an EXPECT, because the next lines index the first entry.
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].preset, c.preset);
    EXPECT_EQ(presets[0].played, c.felt);
}

// A plain toggle sounds the state it had before the flip; the preference toggles and the
// drawer flip first, so they sound the new one (and a sound switched off is not heard).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, ToggleTableTest,
    ::testing::Values(
        ToggleCase{"PlainOffToOn", Kind::Plain, true, false, {"ButtonDisabled"}, HapticPreset::Selection, true, 1, 0},
        ToggleCase{"PlainOnToOff", Kind::Plain, true, true, {"ButtonEnabled"}, HapticPreset::Selection, true, 0, 1},
        ToggleCase{"PlainInactive", Kind::Plain, false, true, {"ButtonInactive"}, HapticPreset::Warning, true, 0, 0},
        ToggleCase{"HapticOff", Kind::Haptic, true, true, {"ButtonDisabled"}, HapticPreset::Selection, false, 0, 1},
        ToggleCase{"HapticInactive", Kind::Haptic, false, true, {"ButtonInactive"}, HapticPreset::Warning, true, 0, 0},
        ToggleCase{"ModeOn", Kind::Mode, true, false, {"ButtonEnabled"}, HapticPreset::Selection, true, 1, 0},
        ToggleCase{"ModeOff", Kind::Mode, true, true, {"ButtonDisabled"}, HapticPreset::Selection, true, 0, 1},
        ToggleCase{"ModeInactive", Kind::Mode, false, false, {"ButtonInactive"}, HapticPreset::Warning, true, 0, 0},
        ToggleCase{"MusicOff", Kind::Music, true, true, {"ButtonDisabled"}, HapticPreset::Selection, true, 0, 1},
        ToggleCase{"MusicInactive", Kind::Music, false, true, {"ButtonInactive"}, HapticPreset::Warning, true, 0, 0},
        ToggleCase{"SoundOff", Kind::Sound, true, true, {}, HapticPreset::Selection, true, 0, 1},
        ToggleCase{"SoundInactive", Kind::Sound, false, true, {"ButtonInactive"}, HapticPreset::Warning, true, 0, 0},
        ToggleCase{"DrawerOpens", Kind::Drawer, true, false, {"ButtonEnabled"}, HapticPreset::Selection, true, 1, 0},
        ToggleCase{"DrawerInactive", Kind::Drawer, false, false, {"ButtonInactive"}, HapticPreset::Warning, true, 0, 0}),
    [](const ::testing::TestParamInfo<ToggleCase>& i) { return i.param.name; });
// clang-format on

// The second half of each switch: back on, as the player would find it.
TEST_F(ButtonsTest, PreferenceTogglesComeBackOnWithTheEnabledSound) {
    // Placed apart vertically, so that each click has its own target.
    auto* haptic = MakeButton<ToggleHapticButton>("Haptic", {0, 400});
    auto* music = MakeButton<ToggleMusicButton>("Music", {0, 0});
    auto* sound = MakeButton<ToggleSoundButton>("Sound", {0, -400});
    // The casts give the braced list a single element type, which it needs to be iterated. Each
    // toggle is back on before the next is tried, so a setting left off does not hide the next
    // one's sound or pulse.
    for (BaseToggleButton* toggle :
         {static_cast<BaseToggleButton*>(haptic), static_cast<BaseToggleButton*>(music),
          static_cast<BaseToggleButton*>(sound)}) {
        toggle->playDownSound = toggle->playUpSound = false;
        Click(toggle);
        ASSERT_FALSE(toggle->ToggleState());
        // Forgets the switching-off click, so the checks below see the second click alone.
        ClearFeedback();
        Click(toggle);
        EXPECT_TRUE(toggle->ToggleState()) << toggle->name();
        // Holds for the sound toggle too, because it switches sound on before it plays: the click
        // that ends the silence is itself heard.
        EXPECT_EQ(Playing(), Strings{"ButtonEnabled"}) << toggle->name();
        ASSERT_EQ(Presets().size(), 1u);
        EXPECT_TRUE(Presets()[0].played) << toggle->name();
    }
    // The haptics library keeps a switch of its own, which has to follow the setting back on.
    EXPECT_TRUE(sdk::Haptics::IsHapticsEnabled());
}

// --- edge cases of the preference toggles ---

TEST_F(ButtonsTest, SwitchingSoundOffStopsEverySoundAndShowsTheOffSprite) {
    const platform::Sprite* onSprite = platform::SpriteAtlas::Get("circle");
    const platform::Sprite* offSprite = platform::SpriteAtlas::Get("ring");
    ToggleSoundButton* toggle =
        MakeButton<ToggleSoundButton>("Sound", {}, [&](ToggleSoundButton* b) {
            // The sprites are assigned during setup, so the first draw can already pick one from
            // the stored setting.
            b->image = b->GetComponent<platform::Image>();
            b->onSprite = onSprite;
            b->offSprite = offSprite;
        });
    EXPECT_EQ(toggle->image->sprite(), onSprite)
        << "set up from the setting before the first frame";
    // A sound that has nothing to do with the button, to show that switching off also cuts what is
    // already playing.
    sounds->Play("Confetti");
    ASSERT_EQ(Playing(), Strings{"Confetti"});

    Click(toggle);
    EXPECT_FALSE(sounds->IsSoundEnabled());
    // The fallback of -1 is neither of the two stored values, so reading 0 proves that the setting
    // was written.
    EXPECT_EQ(Preferences::GetInt("Kesto.SoundService.IsSoundEnabled", -1), 0);
    EXPECT_TRUE(Playing().empty()) << "every sound stops, and the click's own is not heard";
    EXPECT_EQ(toggle->image->sprite(), offSprite);
    // Swapping the sprite also resizes the rectangle to the native size of the sprite now shown.
    EXPECT_EQ(toggle->image->rectTransform()->sizeDelta(), toggle->image->NativeSize());
}

TEST_F(ButtonsTest, TwoMusicTogglesAgreeWhileOnlyTheClickedOneRedraws) {
    // Builds a music toggle with a label of its own. The two made here share one music setting,
    // which is why their states agree while their labels can differ.
    auto make = [&](const char* name, platform::Vector2 pos) {
        return MakeButton<ToggleMusicButton>(name, pos, [this](ToggleMusicButton* b) {
            auto* label = MakeGraphic<platform::Text>("Label", b->transform(), {}, {200, 80});
            // The label lies over the button's middle and could otherwise take the click meant for
            // it.
            label->SetRaycastTarget(false);
            b->buttonText = label;
            b->useText = true;
        });
    };
    ToggleMusicButton* a = make("MusicA", {0, 300});
    ToggleMusicButton* b = make("MusicB", {0, -300});
    ASSERT_EQ(b->buttonText->text(), "ON");

    Click(a);
    EXPECT_FALSE(music->IsMusicEnabled());
    EXPECT_FALSE(a->ToggleState());
    EXPECT_FALSE(b->ToggleState());
    EXPECT_EQ(a->buttonText->text(), "OFF");
    EXPECT_EQ(b->buttonText->text(), "ON") << "redrawn only when next set up or clicked";

    // The state of `b` reads off although its label still says "ON", so this click turns the music
    // on again and the label agrees with it once more.
    Click(b);
    EXPECT_TRUE(a->ToggleState());
    EXPECT_TRUE(b->ToggleState());
    EXPECT_EQ(b->buttonText->text(), "ON");
}

TEST_F(ButtonsTest, HapticAndModeTogglesShowTheSpriteOfTheSetting) {
    const platform::Sprite* onSprite = platform::SpriteAtlas::Get("circle");
    const platform::Sprite* offSprite = platform::SpriteAtlas::Get("ring");
    // Set before the toggles are built, so the mode toggle's first sprite has to be the one for
    // on.
    data->SetIsClassicEndlessEnabled(true);
    auto setUp = [&](auto* b) {
        // The type of `b` depends on the lambda's auto parameter, so `template` is needed for the
        // `<` to be read as the start of a template argument list.
        b->image = b->template GetComponent<platform::Image>();
        b->onSprite = onSprite;
        b->offSprite = offSprite;
    };
    auto* haptic = MakeButton<ToggleHapticButton>("Haptic", {0, 300}, setUp);
    auto* mode = MakeButton<ToggleModeButton>("Mode", {0, -300}, setUp);
    EXPECT_EQ(haptic->image->sprite(), onSprite);
    EXPECT_EQ(mode->image->sprite(), onSprite);
    Click(haptic);
    Click(mode);
    EXPECT_EQ(haptic->image->sprite(), offSprite);
    EXPECT_EQ(mode->image->sprite(), offSprite);
    // The click has to reach two places: the setting in the data service and the haptics library's
    // own switch.
    EXPECT_FALSE(data->IsHapticEnabled());
    EXPECT_FALSE(sdk::Haptics::IsHapticsEnabled());
    EXPECT_FALSE(data->IsClassicEndlessEnabled());
}

// --- the plain toggle's parts ---

TEST_F(ButtonsTest, TogglePartsFollowTheState) {
    const platform::Sprite* onIcon = platform::SpriteAtlas::Get("circle");
    const platform::Sprite* offIcon = platform::SpriteAtlas::Get("ring");
    platform::GameObject *onObject = nullptr, *offObject = nullptr;
    auto* toggle = MakeButton<DefaultToggleButton>("Toggle", {}, [&](DefaultToggleButton* b) {
        b->buttonIcon = b->GetComponent<platform::Image>();
        // All four options are on together, so a single click has to move the colour, the sprite,
        // the text and the pair of objects.
        b->useColor = b->useIcon = b->useText = b->useSceneObject = true;
        b->enabledIcon = onIcon;
        b->disabledIcon = offIcon;
        b->buttonText = MakeGraphic<platform::Text>("Label", b->transform(), {}, {200, 80});
        b->buttonText->SetRaycastTarget(false);
        onObject = platform::GameObject::Create("On", b->transform());
        offObject = platform::GameObject::Create("Off", b->transform());
        b->enabledSceneObject = onObject;
        b->disabledSceneObject = offObject;
    });
    // Initialize switches both objects on and the refresh after it turns the "On" object off, so
    // just the "Off" one is active below.
    toggle->Initialize(false);
    EXPECT_EQ(toggle->buttonIcon->color(), toggle->disabledColor);
    EXPECT_EQ(toggle->buttonIcon->sprite(), offIcon);
    EXPECT_EQ(toggle->buttonText->text(), "OFF");
    EXPECT_FALSE(onObject->activeSelf());
    EXPECT_TRUE(offObject->activeSelf());

    Click(toggle);
    EXPECT_EQ(toggle->buttonIcon->color(), toggle->enabledColor);
    EXPECT_EQ(toggle->buttonIcon->sprite(), onIcon);
    EXPECT_EQ(toggle->buttonText->text(), "ON");
    EXPECT_TRUE(onObject->activeSelf());
    EXPECT_FALSE(offObject->activeSelf());
}

TEST_F(ButtonsTest, AMissingDisabledIconKeepsTheSprite) {
    const platform::Sprite* shown = platform::SpriteAtlas::Get("rounded_box");
    auto* toggle = MakeButton<DefaultToggleButton>("Toggle", {}, [&](DefaultToggleButton* b) {
        b->buttonIcon = b->GetComponent<platform::Image>();
        // A third sprite, different from the enabled icon, so an unwanted change would show.
        b->buttonIcon->SetSprite(shown);
        b->useIcon = true;
        // `disabledIcon` stays null, which makes UpdateIcon return early in both states, even when
        // the enabled icon is the one to show.
        b->enabledIcon = platform::SpriteAtlas::Get("circle");
    });
    toggle->Initialize(false);
    EXPECT_EQ(toggle->buttonIcon->sprite(), shown);
    Click(toggle);
    // The state flips all the same; only the picture stands still.
    EXPECT_TRUE(toggle->ToggleState());
    EXPECT_EQ(toggle->buttonIcon->sprite(), shown);
}

TEST_F(ButtonsTest, InitializeShowsOnlyThePartsTheOptionsUse) {
    platform::GameObject* iconObject = nullptr;
    auto* toggle = MakeButton<DefaultToggleButton>("Toggle", {}, [&](DefaultToggleButton* b) {
        b->buttonIcon = MakeGraphic<platform::Image>("Icon", b->transform(), {}, {50, 50});
        iconObject = b->buttonIcon->gameObject();
        b->buttonText = MakeGraphic<platform::Text>("Label", b->transform(), {}, {200, 80});
        b->useText = true;
    });
    // Neither `useIcon` nor `useColor` is set, so no icon is required.
    EXPECT_TRUE(toggle->IsButtonIconRequired() == false);
    toggle->Initialize(true);
    EXPECT_FALSE(iconObject->activeSelf()) << "neither the icon nor its colour is used";
    EXPECT_TRUE(toggle->buttonText->gameObject()->activeSelf());
    // The options trade places. The colour alone is enough to show the icon's object, as
    // Initialize tests for either of the two icon options.
    toggle->useText = false;
    toggle->useColor = true;
    toggle->Initialize(true);
    EXPECT_TRUE(iconObject->activeSelf());
    EXPECT_FALSE(toggle->buttonText->gameObject()->activeSelf());
    // `useColor` is still on, so clearing the reference makes the icon count as missing.
    toggle->buttonIcon = nullptr;
    EXPECT_TRUE(toggle->IsButtonIconRequired());
}

// --- the settings drawer ---

class DrawerTest : public ButtonsTest {
  protected:
    // Builds a drawer whose `parentTransform` is the button's own rectangle, so opening it resizes
    // the button itself. The icon is a child that ignores the pointer, and the two counters follow
    // the toggle events.
    void SetUp() override {
        ButtonsTest::SetUp();
        drawer = MakeButton<ToggleSettingsButton>("Drawer", {}, [this](ToggleSettingsButton* b) {
            b->parentTransform = platform::RectTransform::Of(b->gameObject());
            auto* icon = MakeGraphic<platform::Image>("Icon", b->transform(), {}, {60, 60});
            icon->SetRaycastTarget(false);
            b->iconTransform = icon->rectTransform();
        });
        // Starts from the closed size, the one the closing animation has to come back to.
        drawer->parentTransform->SetSizeDelta(drawer->minSize);
        drawer->OnToggleOnEvent().Connect([this] { ++opened; }).BindTo(*drawer);
        drawer->OnToggleOffEvent().Connect([this] { ++closed; }).BindTo(*drawer);
    }
    // The local z angle in degrees. The tests pass it through fmod(angle + 360, 360), which takes
    // -180 to 180 and 360 to 0, so the direction of the turn does not matter.
    float IconAngle() const { return drawer->iconTransform->transform()->localEulerAngles().z; }
    ToggleSettingsButton* drawer = nullptr;
    int opened = 0, closed = 0;
};

TEST_F(DrawerTest, OpensWithTheAnimationAndClosesByItselfAfterFiveSeconds) {
    Click(drawer);
    EXPECT_TRUE(drawer->IsOpen());
    tw.StepSeconds(drawer->animDuration + 0.05);
    EXPECT_EQ(drawer->parentTransform->sizeDelta(), drawer->maxSize);
    EXPECT_NEAR(std::fmod(IconAngle() + 360, 360), 180, 0.01);
    // About animDuration + 4.55 seconds have passed after this step, and animDuration + 4.85 after
    // the next. The five-second limit falls between them only while animDuration is roughly 0.15
    // to 0.45, so a duration outside that range needs other steps here.
    tw.StepSeconds(4.5);
    EXPECT_TRUE(drawer->IsOpen());
    tw.StepSeconds(0.3);
    EXPECT_FALSE(drawer->IsOpen()) << "five seconds after opening";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0) << "closing by itself raises no click event";
    // The closing animation starts only when the time runs out, so it needs its own wait before
    // the size and angle are compared.
    tw.StepSeconds(drawer->animDuration + 0.05);
    EXPECT_EQ(drawer->parentTransform->sizeDelta(), drawer->minSize);
    EXPECT_NEAR(std::fmod(IconAngle() + 360, 360), 0, 0.01);
}

TEST_F(DrawerTest, ReopeningStartsTheFiveSecondsAgain) {
    Click(drawer);
    tw.StepSeconds(2);
    Click(drawer);
    EXPECT_FALSE(drawer->IsOpen());
    tw.StepSeconds(1);
    // Reopened about 3 seconds after the first click, so the drawer is due to close at about 8.
    // The steps below end at 7.8 and 8.1 seconds, one on each side.
    Click(drawer);
    EXPECT_TRUE(drawer->IsOpen());
    tw.StepSeconds(4.8);  // past five seconds from the first opening
    EXPECT_TRUE(drawer->IsOpen());
    tw.StepSeconds(0.3);
    EXPECT_FALSE(drawer->IsOpen());
    // Three clicks make two openings and one closing by hand; the last closing comes from the
    // timer and raises no event.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(DrawerTest, QuickClicksLeaveTheIconOnAHalfTurn) {
    Click(drawer);
    // Only three frames pass between the clicks, so that a turn can be cut short by the next one.
    // Turning onward from whatever angle was reached would leave the icon askew; after the third
    // click it must rest at exactly 180 with the drawer fully open.
    Step(3);
    Click(drawer);
    Step(3);
    Click(drawer);
    tw.StepSeconds(drawer->animDuration + 0.05);
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_NEAR(std::fmod(IconAngle() + 360, 360), 180, 0.01);
    EXPECT_EQ(drawer->parentTransform->sizeDelta(), drawer->maxSize);
}

// --- the switch visual ---

TEST_F(ButtonsTest, TheSwitchVisualSlidesOncePerToggleAfterADisableAndEnable) {
    CustomToggleButtonBehaviour* visual = nullptr;
    auto* toggle = MakeButton<DefaultToggleButton>("Switch", {}, [&](DefaultToggleButton* b) {
        platform::Transform* t = b->transform();
        visual = b->gameObject()->AddComponent<CustomToggleButtonBehaviour>();
        // Makes an empty child at the given x as an end point for the ball: 100 for on, -100 for
        // off.
        auto mark = [&](const char* name, float x) {
            auto* go = platform::GameObject::Create(name, t);
            go->transform()->SetLocalPosition({x, 0, 0});
            return go->transform();
        };
        visual->ballOnPosition = mark("OnMark", 100);
        visual->ballOffPosition = mark("OffMark", -100);
        visual->ball = platform::GameObject::Create("Ball", t)->transform();
        visual->background = MakeGraphic<platform::Image>("Background", t, {}, {300, 150});
        visual->onText = MakeGraphic<platform::Text>("OnText", t, {}, {100, 50});
        visual->offText = MakeGraphic<platform::Text>("OffText", t, {}, {100, 50});
        // These graphics lie over the button and could take its click. The casts bring the image
        // and the texts to one type for the list.
        for (platform::Graphic* g : {static_cast<platform::Graphic*>(visual->background.Get()),
                                     static_cast<platform::Graphic*>(visual->onText.Get()),
                                     static_cast<platform::Graphic*>(visual->offText.Get())})
            g->SetRaycastTarget(false);
    });
    EXPECT_EQ(visual->Toggle(), toggle);
    EXPECT_EQ(visual->ball->localPosition().x, -100) << "set up off before the first frame";
    EXPECT_EQ(visual->background->color(), visual->offBackgroundColor);
    EXPECT_EQ(visual->onText->alpha(), 0);
    EXPECT_EQ(visual->offText->alpha(), 1);

    // Switched off and on before the first click: the visual has to come back still following its
    // toggle.
    visual->SetEnabled(false);
    visual->SetEnabled(true);

    Click(toggle);
    EXPECT_EQ(visual->ball->localPosition().x, -100) << "the slide waits its delay";
    // Has to cover the delay and the whole slide, since the values compared next are the final
    // ones.
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(visual->ball->localPosition().x, 100);
    EXPECT_EQ(visual->background->color(), visual->onBackgroundColor);
    EXPECT_FLOAT_EQ(visual->onText->alpha(), 1);
    EXPECT_FLOAT_EQ(visual->offText->alpha(), 0);

    // The toggle itself still flips to off with this click, but the ball stays at 100, its place
    // for on.
    visual->SetEnabled(false);
    Click(toggle);
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(visual->ball->localPosition().x, 100) << "a disabled visual does not follow";
}

// --- the companions of plain UI buttons ---

TEST_F(ButtonsTest, ButtonSoundAndHapticAddTheirFeedbackToAPlainButton) {
    world().BeginConstruction();
    auto* face = MakeGraphic<platform::Image>("Plain", canvas->transform(), {}, {300, 150});
    // The object starts as a bare image: the first AddTo brings the UI button along and the second
    // finds it there, so both companions must report the same one.
    ButtonSound* sound = ButtonSound::AddTo(face->gameObject());
    ButtonHaptic* haptic = ButtonHaptic::AddTo(face->gameObject());
    world().EndConstruction();
    Step();
    EXPECT_EQ(ButtonSound::AddTo(face->gameObject()), sound) << "one per object";
    EXPECT_EQ(ButtonHaptic::AddTo(face->gameObject()), haptic);
    // Without this check the comparison after it would also pass with both sides null.
    ASSERT_NE(sound->Button(), nullptr);
    EXPECT_EQ(haptic->Button(), sound->Button());

    ClearFeedback();
    Click(face);
    // Only the tap flag is on by default, so press and release are silent.
    EXPECT_EQ(Playing(), Strings{"ButtonTap"});
    auto presets = Presets();
    ASSERT_EQ(presets.size(), 2u) << "press and release";
    EXPECT_EQ(presets[0].preset, HapticPreset::SoftImpact);
    EXPECT_EQ(presets[1].preset, HapticPreset::SoftImpact);

    // The flags are turned round on the live component, and the next click already follows them.
    sound->playTapSound = false;
    sound->playDownSound = sound->playUpSound = true;
    ClearFeedback();
    Click(face);
    EXPECT_EQ(Playing(), (Strings{"ButtonDown", "ButtonUp"}));
}

// --- tabs ---

class TabTest : public ButtonsTest {
  protected:
    // Builds a pager with three pages and, below it, three tabs that share it. Tab i has index i,
    // and its button and canvas sit on the same object, so a click on the tab presses its button.
    void SetUp() override {
        ButtonsTest::SetUp();
        world().BeginConstruction();
        auto* pagerObject =
            MakeGraphic<platform::Image>("Pager", canvas->transform(), {0, 200}, {1080, 800})
                ->gameObject();
        auto* content = platform::GameObject::Create("Content", pagerObject->transform());
        pagerObject->AddComponent<platform::ScrollRect>()->SetContent(
            platform::RectTransform::Of(content));
        for (int i = 0; i < 3; ++i)
            MakeGraphic<platform::Image>("Page" + std::to_string(i), content->transform(), {},
                                         {10, 10});
        pager = pagerObject->AddComponent<platform::HorizontalPager>();
        // The x positions come out as -300, 0 and 300; at 250 wide, the tabs leave gaps of 50 and
        // do not overlap.
        for (int i = 0; i < 3; ++i) {
            auto* tabObject = MakeGraphic<platform::Image>(
                                  "Tab" + std::to_string(i), canvas->transform(),
                                  {-300.0f + 300.0f * static_cast<float>(i), -600}, {250, 150})
                                  ->gameObject();
            // A canvas for each tab lets one tab be sorted apart from the others; its
            // overrideSorting flag is what the tests watch.
            auto* tabCanvas = tabObject->AddComponent<platform::Canvas>();
            tabCanvas->SetSortingOrder(10);
            auto* tab = tabObject->AddComponent<TabContainer>();
            tab->canvas = tabCanvas;
            tab->index = i;
            tab->tabButton = BaseButton::AddTo<DefaultButton>(tabObject);
            tab->scrollSnap = pager;
            tabs.push_back(tab);
        }
        world().EndConstruction();
        Step();
    }
    // One flag per tab in index order, so {false, false, true} means that the third tab is drawn
    // above.
    std::vector<bool> Sorting() const {
        std::vector<bool> out;
        for (TabContainer* t : tabs)
            out.push_back(t->canvas->overrideSorting());
        return out;
    }
    platform::HorizontalPager* pager = nullptr;
    std::vector<TabContainer*> tabs;
};

TEST_F(TabTest, TheTabOfTheCurrentPageIsDrawnAbove) {
    // Page 0 is current from the start, so its tab is raised without a click.
    EXPECT_EQ(Sorting(), (std::vector<bool>{true, false, false}));
    Click(tabs[2]);
    // Leaves time for the pager to arrive at the page before the flags are read.
    tw.StepSeconds(0.5);
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_EQ(Sorting(), (std::vector<bool>{false, false, true}));

    for (TabContainer* t : tabs)
        t->DisableSorting();
    EXPECT_EQ(Sorting(), (std::vector<bool>{false, false, false}));
    // EnableSorting is called on each tab but raises only the one of the current page, which is
    // still 2.
    for (TabContainer* t : tabs)
        t->EnableSorting();
    EXPECT_EQ(Sorting(), (std::vector<bool>{false, false, true}));

    // The page changes here without a click on a tab, so the tabs have to follow the pager itself
    // and not just their own buttons.
    pager->GoToPage(1, false);
    Step();
    EXPECT_EQ(Sorting(), (std::vector<bool>{false, true, false}));
}

TEST_F(TabTest, ADestroyedTabLeavesItsButtonClean) {
    // Fetched first, because the tab cannot be asked for it once destroyed.
    DefaultButton* button = tabs[1]->tabButton.Get();
    // Only the TabContainer is destroyed; the object and its button stay and can still be clicked.
    platform::DestroyImmediate(tabs[1]);
    Click(button);
    tw.StepSeconds(0.5);
    // A connection left behind by the tab would have sent the pager to page 1, or run on a
    // destroyed object.
    EXPECT_EQ(pager->currentPage(), 0);
}

}  // namespace
}  // namespace game

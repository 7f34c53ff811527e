// The slot machine's own play button: one cooldown per finished play, the second button
// that plays without it, the ticking text, a stored start read back after a restart, and
// the count stopping with the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/wheels/slot_machine_handler.h"
#include "game/meta/wheels/slot_machine_play_button.h"
#include "game/meta/wheels/slot_machine_view.h"
#include "game/ui/buttons/base_button.h"
#include "platform/core/date_time.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::Preferences;

// Exercises the play button against a real machine, through taps, the test clock and the stored
// start time. The fixture builds only the machine; each test creates its button with NewButton,
// after writing the stored start if it needs one, since the button reads it when it is enabled.
// The checks then compare the text, whether Play can be pressed, whether the second button shows
// and what the store holds. The clock is moved either by stepping frames, which lets the count
// tick, or by setting it directly, which imitates time away from the screen.
constexpr const char* kKey = SlotMachinePlayButton::kTimerKey;

// The local time that many seconds ago, as the button stores it.
std::string Ago(double seconds) {
    // A negative argument gives a time ahead of now: Ago(-30) lies thirty seconds in the future.
    return platform::DateTime::Now().AddSeconds(-seconds).ToIsoString();
}

// Keeps the machine, the latest button and a count of completed plays. The text and state helpers
// read through `button`, so NewButton must come first.
class SlotMachinePlayButtonTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        // A local zone of its own, so the stored text is not simply UTC.
        tw.clock().SetLocalOffsetMinutes(90);
        world().BeginConstruction();
        canvas = MakeCanvas("Canvas", 0.5f);
        machine = SlotMachineView::Build(canvas->transform(), {0, 300});
        world().EndConstruction();
        machine->SlotMachineSprites = {"gem", "key", "star", "gift", "chest"};
        completed = machine->OnComplete().Connect([this] { ++completes; });
    }
    // Points `button` at the new one but does not destroy an earlier one; a test that builds
    // several removes them itself. The default of 65 seconds makes the text start with both a
    // minute and seconds.
    SlotMachinePlayButton* NewButton(float cooldown = 65) {
        world().BeginConstruction();
        button = SlotMachineView::BuildPlayButton(canvas->transform(), {0, -500}, cooldown);
        world().EndConstruction();
        // Taps work only once the button's Start has connected its click handlers, and tests tap
        // right after this.
        Step();
        return button;
    }
    // Taps the centre of the button on screen instead of calling Play, so a button that is not
    // interactable is tested as a player would meet it.
    void Click(BaseButton* b) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(b->gameObject()));
        Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
    void RunToEnd() {
        // Compares with the count on entry, not with zero, so one test can run several plays to
        // their end. The wait is capped at 1200 frames. A failed assertion leaves only this
        // helper, and the test goes on.
        const int before = completes;
        for (int frame = 0; frame < 60 * 20 && completes == before; ++frame)
            Step();
        ASSERT_EQ(completes, before + 1) << "the play ends";
    }
    std::string Text() const { return button->ButtonText->text(); }
    bool PlayInteractable() const { return button->PlayButton->IsInteractable(); }
    bool AdShown() const { return button->PlayAdButton->gameObject()->activeSelf(); }

    platform::Canvas* canvas = nullptr;
    SlotMachineHandler* machine = nullptr;
    SlotMachinePlayButton* button = nullptr;
    int completes = 0;
    platform::Connection completed;
};

TEST_F(SlotMachinePlayButtonTest, PlaySubscribesOnceAndTheMachineEndStartsTheCooldown) {
    NewButton();
    EXPECT_EQ(Text(), "Play");
    EXPECT_TRUE(PlayInteractable());
    EXPECT_FALSE(AdShown());
    EXPECT_FALSE(Preferences::HasKey(kKey));

    Click(button->PlayButton.Get());
    ASSERT_TRUE(machine->IsRunning());
    EXPECT_TRUE(button->IsSubscribed());
    EXPECT_FALSE(button->IsCoolingDown()) << "the cooldown waits for the machine's end";
    // A copy, because Plan() returns a reference to the machine's own plan, which a second play
    // would change under the comparison.
    const auto plan = machine->Plan().reels;
    // Taps while the reels turn change nothing: no second play, no second subscription.
    for (int i = 0; i < 3; ++i) {
        tw.StepSeconds(0.5);
        Click(button->PlayButton.Get());
    }
    EXPECT_EQ(machine->Plan().reels, plan);
    EXPECT_TRUE(button->IsSubscribed());

    RunToEnd();
    EXPECT_TRUE(button->IsCoolingDown());
    // The first text is set before the first one-second wait, so the whole 65 seconds are still
    // shown.
    EXPECT_EQ(Text(), "01:05");
    EXPECT_FALSE(PlayInteractable());
    EXPECT_TRUE(AdShown());
    // The start stored is the end of the play, in local time, and reads back exactly.
    const std::string stored = Preferences::GetString(kKey);
    platform::DateTime parsed;
    ASSERT_TRUE(platform::DateTime::TryParseIso(stored, parsed)) << stored;
    // Stored in the frame the machine ended, one frame before its completion.
    EXPECT_NEAR(platform::DateTime::Now().SecondsSince(parsed), 0, 0.02);
    EXPECT_EQ(parsed, button->LastTime());
    // The 90 minutes of local offset set in SetUp, written as hours and minutes.
    EXPECT_NE(stored.find("+01:30"), std::string::npos) << stored;

    // A tap on the disabled button does nothing.
    Click(button->PlayButton.Get());
    EXPECT_FALSE(machine->IsRunning());
}

TEST_F(SlotMachinePlayButtonTest, TheSecondButtonLogsAndPlaysWithoutTheCooldown) {
    // Three seconds are shorter than a play, so this cooldown runs out while the second button's
    // play is still turning.
    NewButton(3);
    button->Play();
    RunToEnd();
    ASSERT_TRUE(AdShown());
    // Kept to show at the end that the second play did not store a new start.
    const std::string start = Preferences::GetString(kKey);
    tw.ClearLog();

    Click(button->PlayAdButton.Get());
    EXPECT_TRUE(tw.LogContains("Show ad."));
    EXPECT_TRUE(machine->IsRunning());
    // PlayAd removes the button's own callback before it plays; otherwise this play's end would
    // start a cooldown.
    EXPECT_FALSE(button->IsSubscribed());
    // A second tap while the reels turn is ignored, log line and all.
    tw.ClearLog();
    button->PlayAd();
    EXPECT_FALSE(tw.LogContains("Show ad."));

    // The short cooldown runs out first; the play's end starts no new one.
    RunToEnd();
    EXPECT_FALSE(button->IsCoolingDown());
    EXPECT_EQ(Text(), "Play");
    EXPECT_TRUE(PlayInteractable());
    EXPECT_FALSE(AdShown());
    // The key outlives the cooldown: resetting the button does not delete it, and its age alone
    // makes it count as expired later.
    EXPECT_EQ(Preferences::GetString(kKey), start);

    // Play subscribes again.
    button->Play();
    EXPECT_TRUE(button->IsSubscribed());
}

TEST_F(SlotMachinePlayButtonTest, TheTextTicksOncePerSecondUntilPlay) {
    NewButton(65);
    button->StartCooldown();
    struct Tick {
        double at;  // seconds after the start
        const char* text;
        bool cooling;
    };
    // Samples sit on half seconds, away from the one-second wake-ups. At 1.5 s one wake-up has
    // passed, 65 - 1 = 64, shown as 01:04; at 64.5 s there were 64, leaving 1. The 65th brings the
    // count to zero and ends the loop, so 00:00 is never shown.
    const std::vector<Tick> ticks{
        {0, "01:05", true},   {0.5, "01:05", true},  {1.5, "01:04", true},  {5.5, "01:00", true},
        {6.5, "00:59", true}, {64.5, "00:01", true}, {65.5, "Play", false}, {80, "Play", false}};
    double now = 0;
    for (const Tick& t : ticks) {
        // The times in the table count from the start, so only the difference from the previous
        // sample is stepped.
        tw.StepSeconds(t.at - now);
        now = t.at;
        EXPECT_EQ(Text(), t.text) << "at " << t.at << " s";
        EXPECT_EQ(button->IsCoolingDown(), t.cooling) << "at " << t.at << " s";
        EXPECT_EQ(PlayInteractable(), !t.cooling) << "at " << t.at << " s";
        EXPECT_EQ(AdShown(), t.cooling) << "at " << t.at << " s";
    }
}

TEST(SlotMachinePlayButtonFormatTest, MinutesAndSecondsTruncated) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are dropped, not rounded: 64.9 reads 01:04. An hour stays 60 minutes, and a
    // negative value is clamped to zero.
    for (Case c : {Case{65, "01:05"}, Case{64.9f, "01:04"}, Case{0.4f, "00:00"}, Case{59, "00:59"},
                   Case{3600, "60:00"}, Case{-3, "00:00"}})
        EXPECT_EQ(SlotMachinePlayButton::FormatRemaining(c.seconds), c.text) << c.seconds;
}

// The text is a function rather than a string, because the parameter list is built before the
// fixture sets its clock; a time relative to now has to be worked out inside the test.
struct StoredCase {
    const char* name;
    // The stored text, from now; empty for no key.
    std::string (*text)();
    bool resumes;
    const char* shown;  // right after the button comes up
};

class SlotMachinePlayButtonStoredTest : public SlotMachinePlayButtonTest,
                                        public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SlotMachinePlayButtonStoredTest, AStoredStartResumesOnlyWithinTheCooldown) {
    const StoredCase& c = GetParam();
    const std::string text = c.text();
    if (!text.empty())
        Preferences::SetString(kKey, text);
    // Built only after the store is written, since the button looks at it on being enabled.
    NewButton(65);
    EXPECT_EQ(button->IsCoolingDown(), c.resumes);
    EXPECT_EQ(Text(), c.shown);
    EXPECT_EQ(PlayInteractable(), !c.resumes);
    EXPECT_EQ(AdShown(), c.resumes);
    // The stored start is read, never rewritten.
    EXPECT_EQ(Preferences::HasKey(kKey), !text.empty());
    if (!text.empty()) {
        EXPECT_EQ(Preferences::GetString(kKey), text);
    }
    if (c.resumes) {
        // A full cooldown is longer than what is left of any resumed one, so the count must be
        // over.
        tw.StepSeconds(65);
        EXPECT_EQ(Text(), "Play");
        EXPECT_TRUE(PlayInteractable());
    }
}

// Twenty seconds ago leaves 65 - 20 = 45. That exact text needs the test clock to stand still
// between writing and reading, as 44.9 would show 00:44. The text from another zone is in UTC;
// read as local time it would be 90 minutes off and nothing would resume. 66 seconds is just past
// the cooldown, and a future start gives a negative age; both reset the button.
INSTANTIATE_TEST_SUITE_P(
    Starts, SlotMachinePlayButtonStoredTest,
    ::testing::Values(
        StoredCase{"NoKey", [] { return std::string(); }, false, "Play"},
        StoredCase{"TwentySecondsAgo", [] { return Ago(20); }, true, "00:45"},
        StoredCase{"WrittenInAnotherZone",
                   [] { return platform::DateTime::UtcNow().AddSeconds(-20).ToIsoString(); }, true,
                   "00:45"},
        StoredCase{"OlderThanTheCooldown", [] { return Ago(66); }, false, "Play"},
        StoredCase{"DaysAgo", [] { return Ago(3 * 86400); }, false, "Play"},
        StoredCase{"InTheFuture", [] { return Ago(-30); }, false, "Play"},
        StoredCase{"Unparsable", [] { return std::string("12/27/2026 3:04:05 AM"); }, false,
                   "Play"},
        StoredCase{"Garbage", [] { return std::string("not a time"); }, false, "Play"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotMachinePlayButtonTest, UnreadableAndFutureStartsAreLogged) {
    struct Case {
        std::string text;
        const char* logged;
    };
    // Both cases leave the button ready to play, so the log line is what tells them apart.
    for (const Case& c : {Case{"not a time", "is unreadable"}, Case{Ago(-30), "in the future"}}) {
        Preferences::SetString(kKey, c.text);
        tw.ClearLog();
        NewButton();
        EXPECT_TRUE(tw.LogContains(c.logged)) << c.text;
        // Removes the button before the next pass, which builds another on the same canvas.
        platform::DestroyImmediate(button->gameObject());
    }
}

TEST_F(SlotMachinePlayButtonTest, DisablingStopsTheTickingAndEnablingResumesFromTheStart) {
    struct Case {
        const char* name;
        // Sets the state to `on`, so the same function disables with false and enables again with
        // true.
        void (*Disable)(SlotMachinePlayButton*, bool on);
    };
    const Case cases[] = {
        {"Component", [](SlotMachinePlayButton* b, bool on) { b->SetEnabled(on); }},
        {"Object", [](SlotMachinePlayButton* b, bool on) { b->gameObject()->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the second pass would resume the start stored by the first, and StartCooldown
        // would be ignored because a count was already running.
        Preferences::DeleteKey(kKey);
        NewButton(65);
        button->StartCooldown();
        tw.StepSeconds(5.5);
        ASSERT_EQ(Text(), "01:00");
        c.Disable(button, false);
        // IsCoolingDown reports the ticking routine, not the stored start: it is false here
        // although the cooldown still has time left.
        EXPECT_FALSE(button->IsCoolingDown());
        tw.StepSeconds(3);
        EXPECT_EQ(Text(), "01:00") << "no tick while disabled";
        // Back on screen half a minute after the start.
        tw.SetUtc(button->LastTime().unixMilliseconds + 30200);
        c.Disable(button, true);
        Step();
        EXPECT_TRUE(button->IsCoolingDown());
        // 65 - 30.2 = 34.8, cut to 34. A count that merely went on from where it stopped would
        // still be near 01:00.
        EXPECT_EQ(Text(), "00:34") << "the time off screen counts";
        platform::DestroyImmediate(button->gameObject());
    }
}

TEST_F(SlotMachinePlayButtonTest, BackInFrontTheCountFollowsTheStoredStart) {
    NewButton(65);
    button->StartCooldown();
    tw.StepSeconds(5.5);
    ASSERT_EQ(Text(), "01:00");
    struct Case {
        double sinceStart;  // wall-clock seconds when the application comes back
        const char* text;
        bool cooling;
    };
    // 30.2 s leaves 34.8, shown as 00:34; 65.2 s is past the cooldown and resets the button.
    // Resuming keeps the stored start as LastTime, so both cases measure from the same moment.
    for (Case c : {Case{30.2, "00:34", true}, Case{65.2, "Play", false}}) {
        tw.SetUtc(button->LastTime().unixMilliseconds +
                  static_cast<std::int64_t>(c.sinceStart * 1000));
        // The checks follow without a frame in between, so the focus call itself must correct the
        // text. It acts only while the count runs, which the first case leaves true for the
        // second.
        world().SendApplicationFocus(true);
        EXPECT_EQ(Text(), c.text) << c.sinceStart;
        EXPECT_EQ(button->IsCoolingDown(), c.cooling) << c.sinceStart;
        EXPECT_EQ(PlayInteractable(), !c.cooling) << c.sinceStart;
    }
}

}  // namespace
}  // namespace game

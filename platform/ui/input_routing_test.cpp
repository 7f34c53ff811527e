/*
 * Each input test injects pointer, key or tap events, advances frames with Step and then compares
 * what was reported. The fixture writes button clicks, finger events for every listener and finger
 * events for the world into one log stamped with the frame number, so a single comparison covers
 * routing, order and timing. Injected events take effect in the following Step, so a query made
 * before it sees the old state. The tap script tests need no screen: they feed text or paths to
 * the parser and inspect the captured log.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_test_fixture.h"

namespace platform {
namespace {

// A screen with one button in the middle, and a log of what the world and the UI heard.
class InputTest : public testing::UiTest {
  protected:
    // The button is 300 by 120 around the screen centre, so kButton hits its middle and
    // kBackground, 660 away in y, misses it.
    void SetUp() override {
        auto* canvas = MakeCanvas();
        auto* image = MakeGraphic("button", canvas->transform(), {0, 0}, {300, 120});
        image->gameObject()
            ->AddComponent<Button>()
            ->OnClick()
            .Connect([this] { Note("click"); })
            .BindTo(*image);
        auto& in = input();
        // These two listeners hear fingers whether or not the UI took them; the suffixes " ui" and
        // " cancelled" let a test tell the cases apart.
        heard.push_back(in.OnFingerDown().Connect([this](const Finger& f) {
            Note(fmt::format("down {}{}", f.Id(), f.StartedOverGui() ? " ui" : ""));
        }));
        heard.push_back(in.OnFingerUp().Connect([this](const Finger& f) {
            Note(fmt::format("up {}{}", f.Id(), f.IsCancelled() ? " cancelled" : ""));
        }));
        // World listeners are left out when the press began over the UI, so a missing "world"
        // entry is how the tests prove the UI kept a finger.
        heard.push_back(in.OnWorldFingerDown().Connect(
            [this](const Finger& f) { Note(fmt::format("world down {}", f.Id())); }));
        heard.push_back(in.OnWorldFingerUp().Connect(
            [this](const Finger& f) { Note(fmt::format("world up {}", f.Id())); }));
    }
    InputSystem& input() { return InputSystem::Current(); }
    // The frame prefix makes an event that comes one frame early or late fail the comparison, not
    // just one out of order.
    void Note(std::string s) { log.push_back(fmt::format("{}: {}", Time::frameCount(), s)); }

    static constexpr Vector2 kButton{540, 960};
    static constexpr Vector2 kBackground{540, 300};
    std::vector<std::string> log;
    std::vector<Connection> heard;
};

TEST_F(InputTest, AFingerOverAButtonIsTheUisAndDoesNotReachTheWorld) {
    // A tap is a press in the next frame and a release in the one after, hence two steps. Tap
    // fingers are numbered from 1000, and the next tap gets 1001.
    input().Tap(kButton);
    Step(2);
    // The click is heard before the general release event of the same frame, and no world entry
    // appears.
    EXPECT_EQ(log, (std::vector<std::string>{"1: down 1000 ui", "2: click", "2: up 1000"}));

    log.clear();
    input().Tap(kBackground);
    Step();
    // After a single step the tap is still held down, so its finger can be looked up before the
    // second step lifts it.
    const Finger* f = input().FindFinger(1001);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->StartedOverGui());
    EXPECT_FALSE(f->IsOverGui());
    Step();
    // For each edge the general listener runs before the world one.
    EXPECT_EQ(log, (std::vector<std::string>{"3: down 1001", "3: world down 1001", "4: up 1001",
                                             "4: world up 1001"}));
}

TEST_F(InputTest, AFingerStillDownIsReportedOverTheUi) {
    input().InjectPointer(RawInputType::PointerDown, 1, kButton);
    Step();
    const Finger* f = input().FindFinger(1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->IsOverGui());
    EXPECT_TRUE(f->StartedOverGui());
    // Sliding off the button: no longer over it, and the press stays the UI's.
    input().InjectPointer(RawInputType::PointerMove, 1, kBackground);
    input().InjectPointer(RawInputType::PointerUp, 1, kBackground);
    Step();
    // The finger lifted in this frame can still be read through the pointer taken earlier; it is
    // dropped only in the following frame.
    EXPECT_FALSE(f->IsOverGui());
    // Where the release lands does not matter to the world: the press began on the button, so the
    // world hears no release. The button gets no click either, because the finger left it first.
    EXPECT_EQ(std::count(log.begin(), log.end(), "2: world up 1"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "2: click"), 0);
}

TEST_F(InputTest, ScriptedTapsArriveOnTheirFramesInFileOrder) {
    testing::TempDir dir;
    // The stream is a temporary, so the file is flushed and closed before it is loaded. The
    // comment line and the blank line are not counted, which leaves three taps.
    std::ofstream(dir.File("taps.txt")) << "# frame x y\n3 540 300\n\n5 100 200\n5 900 1800\n";
    ASSERT_TRUE(input().LoadTapScript(dir.File("taps.txt")));
    EXPECT_EQ(input().PendingTapCount(), 3u);
    std::vector<std::string> downs;
    Connection c = input().OnFingerDown().Connect([&](const Finger& f) {
        downs.push_back(fmt::format("{} {} {}", Time::frameCount(), f.DesignPosition().x,
                                    f.DesignPosition().y));
    });
    // Six steps are enough for the two taps of frame 5 to go down in frame 5 and up in frame 6.
    // Sharing a frame, they keep the order of their lines.
    Step(6);
    EXPECT_EQ(downs, (std::vector<std::string>{"3 540 300", "5 100 200", "5 900 1800"}));
    // The tap of frame 3 is the first finger, so it is number 1000 and comes up in frame 4.
    EXPECT_EQ(std::count(log.begin(), log.end(), "4: up 1000"), 1);
    EXPECT_EQ(input().PendingTapCount(), 0u);
    // A tap scheduled for a frame already gone comes at the next poll.
    input().ScheduleTap(2, kBackground);
    Step();
    // Frame 6 has passed, so the late tap goes down in frame 7 and adds a fourth entry to the
    // three from the script.
    EXPECT_EQ(downs.size(), 4u);
    EXPECT_EQ(downs.back().substr(0, 2), "7 ");
}

TEST_F(InputTest, WindowEventsBecomeFingersInScreenAndDesignSpace) {
    SetScreen(540, 960);  // half the design size
    // The clock is moved before the press is injected, because the down time is compared with 2.0
    // to within a billionth of a second.
    tw.clock().AdvanceSeconds(2);
    input().InjectPointer(RawInputType::PointerDown, 0, {100, 200});
    Step();
    const Finger* mouse = input().FindFinger(0);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->IsMouse());
    EXPECT_TRUE(mouse->IsSet());
    EXPECT_TRUE(mouse->WentDownThisFrame());
    EXPECT_EQ(mouse->ScreenPosition(), Vector2(100, 200));
    // Design space is 1080 by 1920 and the screen is 540 by 960, so each coordinate doubles: (100,
    // 200) becomes (200, 400).
    EXPECT_EQ(mouse->DesignPosition(), Vector2(200, 400));
    EXPECT_NEAR(mouse->DownTimestamp(), 2.0, 1e-9);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));

    // A second finger while the mouse is down; moves and a release in one frame.
    input().InjectPointer(RawInputType::PointerDown, 3, {10, 10});
    input().InjectPointer(RawInputType::PointerMove, 0, {110, 230});
    input().InjectPointer(RawInputType::PointerMove, 0, {120, 240});
    Step();
    EXPECT_FALSE(mouse->WentDownThisFrame());
    // The delta covers the whole frame, from (100, 200) to (120, 240), and not just the last of
    // the two moves, which was (10, 10).
    EXPECT_EQ(mouse->ScreenDelta(), Vector2(20, 40));
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::mousePosition(), Vector2(120, 240));  // the primary stays the mouse
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    input().InjectPointer(RawInputType::PointerUp, 0, {120, 240});
    input().InjectPointer(RawInputType::PointerMove, 7, {1, 1});  // never pressed: ignored
    Step();
    EXPECT_TRUE(mouse->WentUpThisFrame());
    // Two frames of 1/60 second passed between injecting the press and injecting the release.
    EXPECT_NEAR(mouse->Age(), 2 / 60.0, 1e-6);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(input().FindFinger(7), nullptr);
    Step();
    EXPECT_EQ(input().FindFinger(0), nullptr);  // gone the frame after it came up
    // Finger 3 was never released, so it alone remains.
    EXPECT_EQ(input().Fingers().size(), 1u);
}

TEST_F(InputTest, HandlersCanBeAddedAndRemoved) {
    // This counter hides the fixture's list of connections of the same name within the test.
    int heard = 0;
    Connection c = input().OnWorldFingerDown().Connect([&](const Finger&) { ++heard; });
    input().Tap(kBackground);
    // Two steps let the first tap finish before the handler is removed, so the second tap alone
    // tests the removal and the count stays at 1.
    Step(2);
    EXPECT_TRUE(c.IsConnected());
    c.Disconnect();
    input().Tap(kBackground);
    Step(2);
    EXPECT_EQ(heard, 1);
}

TEST_F(InputTest, KeysAreDownHeldAndUpPerFrame) {
    input().InjectKey(KeyCode::Alpha4, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha4));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha4));
    // The digit row and the keypad are separate keys, even for the same digit.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Keypad4));
    input().InjectKey(KeyCode::Alpha4, true);  // a repeat changes nothing
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha4));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha4));
    input().InjectKey(KeyCode::Alpha4, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha4));
    EXPECT_FALSE(Input::GetKey(KeyCode::Alpha4));
    // Pressed and released between two frames: both edges in the one frame.
    input().InjectKey(KeyCode::Space, true);
    input().InjectKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // The held state is the one after the last event, so it is false even though the press edge is
    // reported in this same frame.
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // An edge lasts one frame; a step without new events clears it.
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, LosingFocusLiftsEveryFingerWithoutAClickAndReleasesKeys) {
    input().InjectPointer(RawInputType::PointerDown, 1, kButton);
    input().InjectKey(KeyCode::A, true);
    Step();
    // The focus change comes while the finger rests on the button, where an ordinary release would
    // click. The lift is reported in the next step, in frame 2.
    world().SendApplicationFocus(false);
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
    // The release carries the cancelled mark and no click is logged.
    EXPECT_EQ(log, (std::vector<std::string>{"1: down 1 ui", "2: up 1 cancelled"}));
}

TEST_F(InputTest, APressWhoseReleaseWasLostEndsBeforeTheNextOne) {
    input().InjectPointer(RawInputType::PointerDown, 2, kBackground);
    input().InjectPointer(RawInputType::PointerDown, 2, kBackground);
    Step();
    // The second press of finger 2 first closes the open one with a cancelled release, so
    // listeners get matching pairs of down and up. Only the new press is left, so one touch is
    // counted.
    EXPECT_EQ(log, (std::vector<std::string>{"1: down 2", "1: world down 2", "1: up 2 cancelled",
                                             "1: world up 2", "1: down 2", "1: world down 2"}));
    EXPECT_EQ(Input::touchCount(), 1);
}

// One malformed script line and a piece of the reason the log must give for it.
struct BadLine {
    const char* text;
    const char* why;
};

TEST(TapScriptTest, BadLinesAreLoggedByNumberAndSkipped) {
    // The cases cover a wrong number of fields, a frame that is not a whole number from zero up,
    // coordinates that are not finite numbers, and points just outside the 1080 by 1920 design
    // area.
    const BadLine bad[] = {
        {"12 540", "expected 'frame x y'"}, {"12 540 960 7", "expected 'frame x y'"},
        {"-1 540 960", "whole number"},     {"1.5 540 960", "whole number"},
        {"ten 540 960", "whole number"},    {"12 left 960", "not numbers"},
        {"12 nan 960", "not numbers"},      {"12 1081 960", "outside"},
        {"12 540 -0.5", "outside"},
    };
    Log::StartCapture();
    // A good line comes first, so bad[i] stands on line i + 2 of the text; the search below relies
    // on that.
    std::string text = "1 0 0\n";
    for (const BadLine& b : bad)
        text += std::string(b.text) + "\n";
    // Extra blanks, a tab and a carriage return are accepted, and so is the far corner (1080,
    // 1920): the limits are inclusive.
    text += "  2\t1080 1920  \r\n";
    auto taps = TapScript::Parse(text, "t.txt");
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1].frame, 2);
    EXPECT_EQ(taps[1].design, Vector2(1080, 1920));
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        std::string where = fmt::format("Taps t.txt line {}: ", i + 2);
        bool found = false;
        for (auto& e : Log::Captured())
            if (e.level == LogLevel::Error && e.message.find(where) != std::string::npos &&
                e.message.find(bad[i].why) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << bad[i].text;
    }
    std::vector<ScriptedTap> none;
    EXPECT_FALSE(TapScript::Load("/no/such/taps.txt", none));
    EXPECT_TRUE(Log::CapturedContains("cannot be read", LogLevel::Error));
    Log::Reset();
}

TEST(TapScriptTest, BadLinesReachTheLogEscapedAndCut) {
    // Unprintable bytes are shown as \x and two digits. A backslash is doubled, so that text which
    // merely looks like such an escape stays distinct from an escaped byte. A null `shown` marks
    // the line that is too long to be quoted whole.
    struct {
        const char* name;
        std::string line;
        const char* shown;  // what the log quotes of the line
    } cases[] = {
        {"terminal escape", "\x1b]0;pwned\x07\x1b[2J 1 2", "\\x1b]0;pwned\\x07\\x1b[2J 1 2"},
        {"backslash", "1 \\x41 2", "1 \\\\x41 2"},
        {"long line", "9 " + std::string(500, '7'), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log::StartCapture();
        EXPECT_TRUE(TapScript::Parse(c.line + "\n", "t.txt").empty());
        ASSERT_EQ(Log::Captured().size(), 1u);
        const std::string& message = Log::Captured()[0].message;
        // Only printable ASCII may remain. A byte above 0x7f fails too, whether char is signed or
        // not.
        for (char ch : message)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "raw byte " << int(ch);
        if (c.shown) {
            EXPECT_NE(message.find(std::string("('") + c.shown + "')"), std::string::npos)
                << message;
        } else {
            // The line has 502 characters, so a message under 200 that ends its quote in dots
            // proves it was cut.
            EXPECT_LT(message.size(), 200u);
            EXPECT_NE(message.find("...')"), std::string::npos) << message;
        }
        Log::Reset();
    }
}

TEST(TapScriptTest, ManyBadLinesAreLoggedOneByOneUpToABoundThenCounted) {
    Log::StartCapture();
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "bad\n";
    text += "3 1 1\n";
    // The good line after a thousand bad ones is still parsed: the bound limits logging, not
    // reading.
    EXPECT_EQ(TapScript::Parse(text, "t.txt").size(), 1u);
    // The extra entry is the summary that counts the lines not logged one by one.
    EXPECT_EQ(Log::Captured().size(), TapScript::kLoggedBadLines + 1);
    EXPECT_TRUE(Log::CapturedContains(
        fmt::format("Taps t.txt: {} more bad lines skipped", 1000 - TapScript::kLoggedBadLines),
        LogLevel::Error));
    Log::Reset();
}

TEST(TapScriptTest, AFolderIsRefusedWithItsOwnMessage) {
    testing::TempDir dir;
    Log::StartCapture();
    std::vector<ScriptedTap> none;
    EXPECT_FALSE(TapScript::Load(dir.path(), none));
    // The message differs from the "cannot be read" one given for a missing path.
    EXPECT_TRUE(Log::CapturedContains("a folder, not a file", LogLevel::Error));
    Log::Reset();
}

}  // namespace
}  // namespace platform

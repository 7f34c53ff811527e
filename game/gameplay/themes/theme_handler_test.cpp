// The theme handler: which theme each moment of a run shows (level, mode, level-up,
// fever in and out), how long the change takes and when the camera jiggles, and what a
// broken theme list or a theme without a slot's colour does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/gameplay_signals.h"
#include "game/gameplay/themes/camera_handler.h"
#include "game/gameplay/themes/sprite_color_changer.h"
#include "game/gameplay/themes/theme_handler.h"
#include "game/gameplay/themes/theme_view.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/di/signal_bus.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Color;

// Fills the Road and Target slots and no other, which lets a test ask for a missing one.
Theme Named(const char* name, Color road, Color target = {1, 1, 1, 1}) {
    Theme theme;
    theme.name = name;
    theme.colorDefinitions = {{ColorType::Road, road}, {ColorType::Target, target}};
    return theme;
}

// The container hands scene components out this way: not owned by the list.
std::shared_ptr<IColorChanger> Unowned(IColorChanger* changer) {
    // The aliasing constructor with an empty owner: get() returns the changer, but releasing the
    // pointer never deletes it.
    return std::shared_ptr<IColorChanger>(std::shared_ptr<void>(), changer);
}

// SetUp prepares the signals, themes, camera and one road sprite; a test may then alter settings
// or changers before Make builds the handler from them.
class ThemeFixture : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // The mode is static state, so a value left by another test is cleared first.
        EndlessToggleHandler::SetIsEndless(false);
        // Declared before the handler exists, because it skips undeclared signals when it
        // subscribes.
        bus->DeclareSignal<ThemeSetRequested>();
        bus->DeclareSignal<ThemeChangeRequested>();
        bus->DeclareSignal<LevelUpEndedSignal>();
        bus->DeclareSignal<FeverModeStarted>();
        bus->DeclareSignal<FeverModeEnded>();
        settings.themes = {Named("A", {1, 0, 0, 1}), Named("B", {0, 1, 0, 1}),
                           Named("C", {0, 0, 1, 1})};
        settings.feverTheme = Named("Fever", {1, 1, 0, 1});
        settings.endlessTheme = Named("Endless", {0, 1, 1, 1});
        auto* cameraObject = platform::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->SetAspect(0.5625f);
        auto* ring = platform::GameObject::Create("Ring");
        road = ring->AddComponent<platform::SpriteRenderer>();
        // Grey is the road colour of none of the themes, so a change that never reached the sprite
        // would be noticed.
        road->SetColor({0.5f, 0.5f, 0.5f, 1});
        auto* changer = ring->AddComponent<SpriteColorChanger>();
        changer->type = ColorType::Road;
        changers.push_back(Unowned(changer));
    }

    // The handler of a run at that level number, in level or endless mode.
    ThemeHandler& Make(int levelNumber, bool endless = false) {
        // Stored before the level service is created, so the number is there for it to read.
        platform::Preferences::SetInt("Kesto.LevelService.CurrentLevelNumber", levelNumber);
        platform::GameObject::Create("Levels")->AddComponent<LevelService>();
        EndlessToggleHandler::SetIsEndless(endless);
        cameraHandler = std::make_shared<CameraHandler>(camera);
        // Starts the camera at its gameplay size, the size the jiggle is later expected to return
        // to.
        camera->SetOrthographicSize(cameraHandler->TargetGamePlayOrthographicSize());
        // With no background and no level handler, the level number comes from LevelService and
        // the themes from the settings passed next.
        handler = std::make_unique<ThemeHandler>(changers, bus, nullptr, nullptr, cameraHandler);
        // Must come before Initialize, which keeps the handler's own settings when there is no
        // level and picks the first theme from them.
        handler->SetThemeSettings(settings);
        handler->Initialize();
        return *handler;
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    ThemeSettings settings;
    platform::Camera* camera = nullptr;
    platform::SpriteRenderer* road = nullptr;
    std::vector<std::shared_ptr<IColorChanger>> changers;
    std::shared_ptr<CameraHandler> cameraHandler;
    // Declared last and so destroyed first, while the objects it was built from are still there.
    std::unique_ptr<ThemeHandler> handler;
};

enum class Event { LevelUp, FeverIn, FeverOut, ToEndless, ToLevels };

// The theme name and index are the ones expected after all the events have run.
struct SelectionCase {
    const char* name;
    int levelNumber;
    bool endless;
    std::vector<Event> events;
    const char* theme;
    int themeIndex;
};

class ThemeSelectionTest : public ThemeFixture,
                           public ::testing::WithParamInterface<SelectionCase> {};

// Plays the events in order, then checks the chosen theme, the index and the colour that really
// reached the sprite.
TEST_P(ThemeSelectionTest, EachMomentShowsItsTheme) {
    const SelectionCase& c = GetParam();
    ThemeHandler& themes = Make(c.levelNumber, c.endless);
    for (Event e : c.events) {
        switch (e) {
            case Event::LevelUp:
                // The request moves the index and the second signal shows the theme, so swapping
                // them would show the old one.
                bus->Fire(ThemeChangeRequested{});
                bus->Fire(LevelUpEndedSignal{});
                break;
            case Event::FeverIn:
                bus->Fire(FeverModeStarted{});
                break;
            case Event::FeverOut:
                bus->Fire(FeverModeEnded{});
                break;
            case Event::ToEndless:
                // The mode changes before the signal, since the handler asks for the mode while it
                // answers the request.
                EndlessToggleHandler::SetIsEndless(true);
                bus->Fire(ThemeSetRequested{true});
                break;
            case Event::ToLevels:
                EndlessToggleHandler::SetIsEndless(false);
                bus->Fire(ThemeSetRequested{false});
                break;
        }
        // Longer than the longest change, 0.4 s, so each one is finished before the next event.
        tw.StepSeconds(0.5);
    }
    EXPECT_EQ(themes.ActiveTheme().name, c.theme);
    EXPECT_EQ(themes.ThemeIndex(), c.themeIndex);
    EXPECT_EQ(road->color(), ThemeHandler::ColorOf(themes.ActiveTheme(), ColorType::Road, {}))
        << "the ring shows the active theme";
}

// With 3 themes, level 7 starts at 7 % 3 = 1, "B", and a level-up from 2 wraps to 0, "A". Fever
// and endless mode leave the index as it was, while a switch to endless sets it to 0. The last
// case starts at 2, moves to 0 on the level-up, and returns to levelIndex 2, "C".
INSTANTIATE_TEST_SUITE_P(
    Moments, ThemeSelectionTest,
    ::testing::Values(
        SelectionCase{"Level7Of3Themes", 7, false, {}, "B", 1},
        SelectionCase{"LevelUpMovesOn", 0, false, {Event::LevelUp}, "B", 1},
        SelectionCase{"LevelUpFromTheLastWraps", 2, false, {Event::LevelUp}, "A", 0},
        SelectionCase{"FeverIn", 1, false, {Event::FeverIn}, "Fever", 1},
        SelectionCase{
            "FeverOutReturnsToTheLevel", 1, false, {Event::FeverIn, Event::FeverOut}, "B", 1},
        SelectionCase{"EndlessAtStart", 2, true, {}, "Endless", 2},
        SelectionCase{"EndlessAfterLevelUpAndFever",
                      0,
                      true,
                      {Event::LevelUp, Event::FeverIn, Event::FeverOut},
                      "Endless",
                      1},
        SelectionCase{"SwitchToEndlessResetsTheIndex", 2, false, {Event::ToEndless}, "Endless", 0},
        SelectionCase{"SwitchBackRestoresTheLevelsOwn",
                      2,
                      false,
                      {Event::LevelUp, Event::ToEndless, Event::ToLevels},
                      "C",
                      2}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs an event with the length its colour change must have.
struct TimingCase {
    const char* name;
    Event event;
    float seconds;  // of the colour change; the jiggle takes half of it each way
};

class ThemeTimingTest : public ThemeFixture, public ::testing::WithParamInterface<TimingCase> {};

// Checks the sprite and the camera at the middle and at the end of one change.
TEST_P(ThemeTimingTest, ChangesTakeTheirTimeAndJiggleTheCamera) {
    const TimingCase& c = GetParam();
    // Level 0 shows "A" at once, so the colour read next is its red, not the grey from SetUp.
    Make(0);
    const Color from = road->color();
    const float size = cameraHandler->TargetGamePlayOrthographicSize();
    if (c.event == Event::LevelUp) {
        bus->Fire(ThemeChangeRequested{});
        bus->Fire(LevelUpEndedSignal{});
    } else {
        bus->Fire(FeverModeStarted{});
    }
    // The level-up moves the index from 0 to 1, hence the second theme.
    const Theme& target = c.event == Event::LevelUp ? settings.themes[1] : settings.feverTheme;
    const Color to = ThemeHandler::ColorOf(target, ColorType::Road, {});
    tw.StepSeconds(c.seconds / 2);
    // From red {1, 0, 0} to the green of "B", red and green are both 0.5 here; to the yellow of
    // fever, red stays 1 and green is 0.5.
    EXPECT_NEAR(road->color().r, (from.r + to.r) / 2, 0.06f) << "half-way at half the time";
    EXPECT_NEAR(road->color().g, (from.g + to.g) / 2, 0.06f);
    // The jiggle turns at the same moment as the colour is half-way, with the size down to 92
    // percent.
    EXPECT_NEAR(camera->orthographicSize(), 0.92f * size, 0.05f) << "zoomed in at the turn";
    // The added 0.05 s goes past the end, so the colour can be compared exactly.
    tw.StepSeconds(c.seconds / 2 + 0.05);
    EXPECT_EQ(road->color(), to);
    EXPECT_NEAR(camera->orthographicSize(), size, 0.02f) << "back out";
}

INSTANTIATE_TEST_SUITE_P(Changes, ThemeTimingTest,
                         ::testing::Values(TimingCase{"LevelUp", Event::LevelUp, 0.2f},
                                           TimingCase{"Fever", Event::FeverIn, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeFixture, AnEmptyThemeListUsesTheDefaultThemeWithAWarning) {
    // Cleared before Make, which copies the settings into the handler.
    settings.themes.clear();
    ThemeHandler& themes = Make(5);
    EXPECT_TRUE(tw.LogContains("the default theme is used", platform::LogLevel::Warning));
    EXPECT_EQ(themes.ActiveTheme().name, ThemeView::DefaultTheme().name);
    // The index goes to 1, passes the maximum of -1 and falls back to 0, so the level-up shows the
    // default theme again.
    bus->Fire(ThemeChangeRequested{});
    bus->Fire(LevelUpEndedSignal{});
    tw.StepSeconds(0.5);
    EXPECT_EQ(themes.ThemeIndex(), 0);
    EXPECT_EQ(themes.ActiveTheme().name, ThemeView::DefaultTheme().name);
}

// The themes here have no InnerShadow colour, so the added changer finds no definition.
TEST_F(ThemeFixture, ASlotMissingFromTheThemeKeepsTheElementsColourWithAWarning) {
    auto* shadow = platform::GameObject::Create("Shadow");
    auto* renderer = shadow->AddComponent<platform::SpriteRenderer>();
    renderer->SetColor({0.2f, 0.3f, 0.4f, 1});
    auto* changer = shadow->AddComponent<SpriteColorChanger>();
    changer->type = ColorType::InnerShadow;
    // Put in front of the road's changer, so a loop that stopped at the missing slot would leave
    // the road unchanged.
    changers.insert(changers.begin(), Unowned(changer));
    Make(1);
    EXPECT_EQ(renderer->color(), Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_TRUE(tw.LogContains("has no colour for InnerShadow", platform::LogLevel::Warning));
    EXPECT_EQ(road->color(), Color(0, 1, 0, 1)) << "the changers after it still change";
}

// The handler is built while the changer exists and meets its emptied reference at the next theme
// change.
TEST_F(ThemeFixture, ADestroyedChangerIsSkipped) {
    ThemeHandler& themes = Make(0);
    platform::Destroy(road->gameObject());
    // Lets the destruction take effect before the signal is fired.
    Step();
    bus->Fire(FeverModeStarted{});
    tw.StepSeconds(0.5);
    EXPECT_EQ(themes.ActiveTheme().name, "Fever");
}

}  // namespace
}  // namespace game

/*
 * Tests how the mode is chosen at start, flipped by a click, stored and announced. Build makes a
 * small home screen with real services and records what the bus delivers, so tests can check both
 * the resulting mode and the order of signals. The first test clicks and restarts; the
 * parameterised one seeds the stored preferences, then builds and compares the outcome with its
 * row.
 */
#include "game/gameplay/mode_switch/endless_toggle_handler.h"

#include <gtest/gtest.h>

#include "game/foundation/player/data_service.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/event_buffer.h"
#include "game/gameplay/mode_switch/theme_set_requested.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// Stored preferences the test wants Start to see must be written before Build, because Start has
// run by the time Build returns.
class ModeSwitchTest : public platform::testing::WorldTest {
  protected:
    // The home screen with the switch and its two button faces; `heard` gets the bus's
    // signals in order.
    EndlessToggleHandler* Build(int endlessActivateLevel, bool isEndlessDefault = false) {
        configs->data.endlessActivateLevel = endlessActivateLevel;
        configs->data.isEndlessDefault = isEndlessDefault;
        bus = std::make_shared<platform::SignalBus>();
        // Both signals are declared and watched before the handler exists, so those fired during
        // its Start are recorded too.
        bus->DeclareSignal<ThemeSetRequested>();
        bus->DeclareSignal<EndlessToggleSignal>();
        watches.push_back(bus->Subscribe<ThemeSetRequested>([this](const ThemeSetRequested& s) {
            heard.push_back(std::string("ThemeSetRequested ") + (s.isEndless ? "1" : "0"));
        }));
        watches.push_back(bus->Subscribe<EndlessToggleSignal>([this](const EndlessToggleSignal& s) {
            heard.push_back(std::string("EndlessToggleSignal ") + (s.IsEndless ? "1" : "0"));
        }));
        world().BeginConstruction();
        auto* services = platform::GameObject::Create("Services");
        services->AddComponent<DataService>();
        services->AddComponent<LevelService>();
        // The event buffer gets the same bus as the toggle, so both signals land in one list and
        // their order can be compared.
        services->AddComponent<EventBuffer>()->signalBus = bus;
        auto* home = platform::GameObject::Create("ModeSwitch");
        auto* toggle = home->AddComponent<EndlessToggleHandler>();
        // Config and bus are set directly during construction, ahead of the Start that uses them.
        toggle->endlessLevelConfigs = configs;
        toggle->signalBus = bus;
        toggle->endlessButton = platform::GameObject::Create("EndlessFace", home->transform());
        toggle->levelButton = platform::GameObject::Create("LevelFace", home->transform());
        auto* label = platform::GameObject::Create("PlayText", home->transform());
        toggle->playButtonText = label->AddComponent<platform::Text>();
        world().EndConstruction();
        // One step lets Start run, so callers see the decided mode.
        Step(1);
        return toggle;
    }
    // Shared with each toggle that Build makes; Build overwrites both settings on each call.
    std::shared_ptr<EndlessLevelConfigs> configs = std::make_shared<EndlessLevelConfigs>();
    std::shared_ptr<platform::SignalBus> bus;
    std::vector<std::string> heard;
    std::vector<platform::Connection> watches;
};

TEST_F(ModeSwitchTest, TheChosenModeSurvivesARestartWhenEndlessIsAlwaysOpen) {
    // Nothing is stored yet, so the read falls back to 0 and the mode is level mode.
    EndlessToggleHandler* toggle = Build(-1);
    EXPECT_FALSE(EndlessToggleHandler::IsEndless());
    // Start has already fired both signals once; clearing leaves just those of the click.
    heard.clear();
    toggle->OnButtonClicked();
    EXPECT_TRUE(EndlessToggleHandler::IsEndless());
    EXPECT_EQ(heard, (std::vector<std::string>{"ThemeSetRequested 1", "EndlessToggleSignal 1"}));
    EXPECT_TRUE(toggle->levelButton->activeSelf()) << "the button shows the mode it switches to";
    EXPECT_FALSE(toggle->endlessButton->activeSelf());

    tw.Restart();
    // The flag alone proves nothing here, since a fresh start reads true anyway. The check after
    // the second Build counts, as Start then sets the flag from the stored 1.
    EXPECT_TRUE(EndlessToggleHandler::IsEndless()) << "a fresh start reads endless until told";
    toggle = Build(-1);
    EXPECT_TRUE(EndlessToggleHandler::IsEndless());
    EXPECT_EQ(platform::Preferences::GetInt("IsEndlessKey"), 1);
}

// One start: the stored state and config going in, then the expected mode and whether the switch
// stays visible.
struct StartCase {
    const char* name;
    bool newUser;
    bool isEndlessDefault;
    int activateLevel;
    int levelNumber;
    bool endless;
    bool switchShown;
};

class ModeSwitchStartTest : public ModeSwitchTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(ModeSwitchStartTest, TheHomeScreenDecidesTheModeAndStoresIt) {
    const StartCase& c = GetParam();
    // The services read these keys, so they are seeded before Build creates them.
    platform::Preferences::SetInt("Kesto.DataService.IsNewUser", c.newUser ? 1 : 0);
    platform::Preferences::SetInt("Kesto.LevelService.CurrentLevelNumber", c.levelNumber);
    // A returning player chose endless before; a new one has chosen nothing.
    platform::Preferences::SetInt("IsEndlessKey", c.newUser ? 0 : 1);
    EndlessToggleHandler* toggle = Build(c.activateLevel, c.isEndlessDefault);
    EXPECT_EQ(EndlessToggleHandler::IsEndless(), c.endless);
    EXPECT_EQ(platform::Preferences::GetInt("IsEndlessKey"), c.endless ? 1 : 0);
    EXPECT_EQ(toggle->gameObject()->activeSelf(), c.switchShown);
    // OnValueChanged fires EndlessToggleSignal after the event buffer's signal, so it is the last
    // one heard.
    EXPECT_EQ(heard.back(), std::string("EndlessToggleSignal ") + (c.endless ? "1" : "0"));
    // The label is written by UpdateStatus in level mode alone, and a start below the activation
    // level returns before that call. For level number 5 the text is "Level 6".
    if (!c.endless && c.switchShown) {
        EXPECT_EQ(toggle->playButtonText->text(), "Level " + std::to_string(c.levelNumber + 1));
    }
}

// The rows cover each branch of Start. Stored 1 with -1 stays endless; level 5 against 3 shows the
// switch in level mode; 2 against 3 hides it. A new user with the endless default gets endless at
// -1, but with activation level 3 and level 0 ends in level mode, hidden.
INSTANTIATE_TEST_SUITE_P(
    Starts, ModeSwitchStartTest,
    ::testing::Values(
        StartCase{"AlwaysOpenKeepsTheStoredChoice", false, false, -1, 0, true, true},
        StartCase{"ActivationLevelStartsInLevelMode", false, false, 3, 5, false, true},
        StartCase{"BelowTheLevelTheSwitchHides", false, false, 3, 2, false, false},
        StartCase{"NewUserWithEndlessDefaultAlwaysOpen", true, true, -1, 0, true, true},
        StartCase{"NewUserWithEndlessDefaultAndALevel", true, true, 3, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

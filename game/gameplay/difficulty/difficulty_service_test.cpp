/*
 * Runs the difficulty service against real preferences and a JSON settings string, one parameter
 * row per scenario. Each row seeds the stored speed or an override, builds the service in a test
 * world, replays a string of wins and losses, then checks the resulting speed, streak and run
 * speeds. Bounds 80 to 120, two losses per decrease, steps of +10 and -5 are the same for every
 * row, so the expected numbers follow from the row alone.
 */
#include "game/gameplay/difficulty/difficulty_service.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/foundation/player/data_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

struct StreakCase {
    const char* name;
    float speedBase;
    int requiredWins;
    float storedSpeed;  // < 0: nothing stored
    int overrideSpeed;  // 0: no override
    const char* runs;   // S success, F fail, in order
    float speed;        // stored afterwards
    int streak;
    float startSpeed;
    float maxSpeed;
    float speedIncrease;
};

class DifficultyTest : public platform::testing::WorldTest,
                       public ::testing::WithParamInterface<StreakCase> {};

TEST_P(DifficultyTest, StreaksStepTheStoredSpeedWithinItsBounds) {
    const StreakCase& c = GetParam();
    auto configs = std::make_shared<EndlessLevelConfigs>();
    // Doubled braces are fmt escapes for literal JSON braces; only the base speed and the required
    // wins vary by row.
    configs->data.difficultySettings =
        fmt::format(R"({{"speedBase":{},"minSpeed":80,"maxSpeed":120,"requiredWinsForIncrease":{},)"
                    R"("requiredLosesForDecrease":2,"incrementAmount":10,"decrementAmount":5}})",
                    c.speedBase, c.requiredWins);
    // Preferences are written before the services are built, so anything read at start-up already
    // finds them. Zero counts as a stored speed here; only a negative value leaves the key unset.
    if (c.storedSpeed >= 0)
        platform::Preferences::SetFloat("Kesto.DifficultyService.speed", c.storedSpeed);
    if (c.overrideSpeed) {
        platform::Preferences::SetInt("Kesto.DataService.WillOverrideSpeed", 1);
        platform::Preferences::SetInt("Kesto.DataService.OverriddenSpeed", c.overrideSpeed);
    }
    world().BeginConstruction();
    auto* go = platform::GameObject::Create("Services");
    go->AddComponent<DataService>();
    auto* difficulty = go->AddComponent<DifficultyService>();
    difficulty->InjectDependencies({{configs}});
    world().EndConstruction();

    for (const char* run = c.runs; *run; ++run)
        *run == 'S' ? difficulty->OnSuccess() : difficulty->OnFail();
    EXPECT_FLOAT_EQ(difficulty->Speed(), c.speed);
    EXPECT_EQ(difficulty->Streak(), c.streak);
    EXPECT_FLOAT_EQ(difficulty->StartSpeed(), c.startSpeed);
    EXPECT_FLOAT_EQ(difficulty->MaxSpeed(), c.maxSpeed);
    EXPECT_FLOAT_EQ(difficulty->SpeedIncrease(), c.speedIncrease);
    // The streak must also have reached the preferences, not just the live object.
    EXPECT_EQ(platform::Preferences::GetInt("Kesto.DifficultyService.Streak"), c.streak);
}

// Worked rows: 118 + 10 = 128 is cut to 120, and 82 - 5 = 77 is raised to 80. A base of 150 stays
// until a step is taken, then 160 becomes 120. A loss then a win gives -1 then 0, and an override
// of 150 pins the run while the store still moves from 100 to 110.
INSTANTIATE_TEST_SUITE_P(
    Streaks, DifficultyTest,
    ::testing::Values(
        StreakCase{"NothingStoredStartsAtTheBase", 100, 3, -1, 0, "", 100, 0, 100, 120, 1},
        StreakCase{"TwoWinsOnlyCount", 100, 3, -1, 0, "SS", 100, 2, 100, 120, 1},
        StreakCase{"ThreeWinsStepUp", 100, 3, -1, 0, "SSS", 110, 0, 110, 120, 1},
        StreakCase{"TwoLossesStepDown", 100, 3, -1, 0, "FF", 95, 0, 95, 120, 1},
        StreakCase{"OneCounterNotARun", 100, 3, -1, 0, "FS", 100, 0, 100, 120, 1},
        StreakCase{"AStepStartsTheCountAgain", 100, 3, -1, 0, "FFS", 95, 1, 95, 120, 1},
        StreakCase{"CappedAtTheTop", 100, 3, 118, 0, "SSSSSS", 120, 0, 120, 120, 1},
        StreakCase{"FloorAtTheBottom", 100, 3, 82, 0, "FFFF", 80, 0, 80, 120, 1},
        StreakCase{"BaseOutsideTheBoundsUntilTheFirstStep", 150, 3, -1, 0, "", 150, 0, 150, 120, 1},
        StreakCase{"BaseOutsideTheBoundsClampsAtTheFirstStep", 150, 3, -1, 0, "SSS", 120, 0, 120,
                   120, 1},
        StreakCase{"NoRequiredWinsEverySuccessSteps", 100, 0, -1, 0, "SS", 120, 0, 120, 120, 1},
        StreakCase{"OverridePinsTheSpeedAndStillMovesTheStore", 100, 3, -1, 150, "SSS", 110, 0, 150,
                   150, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

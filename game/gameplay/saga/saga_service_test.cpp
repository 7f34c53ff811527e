/*
 * Checks the unlock rules by starting SagaService over a configuration and then asking it about
 * features. The order matters: configuration values and popup flags must be set before the service
 * is created, because they are copied into the tiles as it starts. The level number can change
 * afterwards and is seen by the next query. Start covers the usual sequence, and a test that needs
 * a step in the middle spells it out.
 */
#include "game/gameplay/saga/saga_service.h"

#include <gtest/gtest.h>

#include "game/gameplay/game_state/run_services_fixture.h"
#include "game/gameplay/levels/endless_level_configs.h"

namespace game {
namespace {

class SagaServiceTest : public testing::RunServicesTest {
  protected:
    // The run services on levelNumber after endlessPlays endless runs, then the unlocks
    // over the configuration as it is at that point.
    SagaService* Start(int levelNumber, int endlessPlays) {
        Build();
        levels->SetCurrentLevelNumber(levelNumber);
        data->SetEndlessDataPlayEndlessCount(endlessPlays);
        // The dependencies are injected before construction ends, so the service has them by the
        // time the world finishes it.
        world().BeginConstruction();
        saga = platform::GameObject::Create("Saga")->AddComponent<SagaService>();
        saga->InjectDependencies({{standardSetup, configs}, gateway});
        world().EndConstruction();
        return saga;
    }
    // Exists before Start and is shared with the service, so a test can edit the values first.
    std::shared_ptr<EndlessLevelConfigs> configs = std::make_shared<EndlessLevelConfigs>();
    SagaService* saga = nullptr;
};

struct UnlockCase {
    // Becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    int levelNumber;
    int endlessPlays;
    int unlockLevel;
    const char* feature;
    int offset;
    bool unlocked;
};

class SagaUnlockTable : public SagaServiceTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(SagaUnlockTable, ProgressIsTheLargerOfLevelAndEndlessPlays) {
    const UnlockCase& c = GetParam();
    // Both features get the same level, so a row can name either one and try it with its own
    // offset.
    configs->data.chestActivateLevel = c.unlockLevel;
    configs->data.movingTargetActivateLevel = c.unlockLevel;
    Start(c.levelNumber, c.endlessPlays);
    EXPECT_EQ(saga->IsFeatureUnlocked(c.feature, c.offset), c.unlocked);
}

// The rows sit on the edges of the comparison: 5 - 1 = 4 misses level 5 while 6 - 1 = 5 meets it,
// and the larger of 3 and 7 passes 6 while the larger of 4 and 2 misses 5.
INSTANTIATE_TEST_SUITE_P(
    Unlocks, SagaUnlockTable,
    ::testing::Values(
        UnlockCase{"UnknownIdNeverOpens", 50, 50, -1, "no_such_feature", 0, false},
        UnlockCase{"LevelZeroOpensAtOnce", 0, 0, 0, "chest", 0, true},
        UnlockCase{"MinusOneOpensWithAnOffsetOfMinusOne", 0, 0, -1, "target_moving", -1, true},
        UnlockCase{"OffsetMinusOneWaitsALevel", 5, 0, 5, "target_moving", -1, false},
        UnlockCase{"OffsetMinusOneOpensTheLevelAfter", 6, 0, 5, "target_moving", -1, true},
        UnlockCase{"EndlessRunsCountAsProgress", 3, 7, 6, "chest", 0, true},
        UnlockCase{"NotYetOnTheLevelBefore", 4, 2, 5, "chest", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SagaServiceTest, TargetKindsOfTheDefaultConfigurationAreOpenFromTheStart) {
    // Minus one from the configuration: every kind, the offset -1 ones included.
    const SagaUnlockData d = Start(0, 0)->GetUnlockData();
    EXPECT_TRUE(d.movingTarget && d.multipleTarget && d.breakableIce && d.breakableWood &&
                d.breakableRock && d.breakableIron);
}

TEST_F(SagaServiceTest, NewTargetKindsComeOneLevelAfterTheirUnlockMultipleOnIt) {
    configs->data.movingTargetActivateLevel = 4;
    configs->data.multipleTargetActivateLevel = 4;
    configs->data.ironTargetActivateLevel = 4;
    SagaUnlockData d = Start(4, 0)->GetUnlockData();
    EXPECT_FALSE(d.movingTarget);
    EXPECT_FALSE(d.breakableIron);
    EXPECT_TRUE(d.multipleTarget);
    // Only the progress changes here; the service is not started again, which shows that the level
    // is read on each query.
    levels->SetCurrentLevelNumber(5);
    d = saga->GetUnlockData();
    EXPECT_TRUE(d.movingTarget);
    EXPECT_TRUE(d.breakableIron);
}

TEST_F(SagaServiceTest, AFeatureWhosePopupWasShownStaysOpenWhateverTheConfiguration) {
    configs->data.chestActivateLevel = 30;
    configs->data.wheelActivateLevel = 30;
    // Start is not used because the popup flag has to be set after Build and before the service is
    // created.
    Build();
    data->SetIsShownChestPopup(true);
    world().BeginConstruction();
    saga = platform::GameObject::Create("Saga")->AddComponent<SagaService>();
    saga->InjectDependencies({{standardSetup, configs}, gateway});
    world().EndConstruction();
    EXPECT_TRUE(saga->IsFeatureUnlocked("chest"));
    // The wheel has the same level but no popup shown, so the flag must work for its own feature
    // only.
    EXPECT_FALSE(saga->IsFeatureUnlocked("spin"));
}

TEST_F(SagaServiceTest, TheShieldTileIsTheEarliestOfTheThreeShieldLevels) {
    configs->data.gameplayShieldActivateLevel = 9;
    configs->data.playButtonShieldActivateLevel = 4;
    configs->data.metaButtonShieldActivateLevel = 7;
    // Level 4 meets the smallest of 9, 4 and 7, so the common tile and the play button open while
    // the other two stay locked.
    Start(4, 0);
    EXPECT_TRUE(saga->IsFeatureUnlocked("shield"));
    EXPECT_TRUE(saga->IsFeatureUnlocked("play_button_shield"));
    EXPECT_FALSE(saga->IsFeatureUnlocked("meta_button_shield"));
    EXPECT_FALSE(saga->IsFeatureUnlocked("gameplay_shield"));
}

TEST_F(SagaServiceTest, SyncingAnUnknownIdChangesNoEntry) {
    Start(0, 0);
    // A copy, since the getter returns a reference to the live table, which would compare equal to
    // itself.
    const std::vector<SagaMetaData> before = saga->SagaMetaDatas();
    saga->SyncMetaData("no_such_feature", 12, false);
    ASSERT_EQ(saga->SagaMetaDatas().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(saga->SagaMetaDatas()[i].tileIndex, before[i].tileIndex);
}

}  // namespace
}  // namespace game

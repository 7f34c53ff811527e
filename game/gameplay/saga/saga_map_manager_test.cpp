// The level road: the numbering and the landing cell of each jump, the jump back and on
// after a level change with the filling road, the start offset of level 0, the looks of
// the cells around the current one and an empty level list.
#include "game/gameplay/saga/saga_map_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "game/gameplay/saga/saga_level_road.h"
#include "game/gameplay/saga/saga_road_view.h"
#include "game/gameplay/saga/saga_service.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

// Builds a real road over real services. Services must be called before the road is built, because
// the manager looks its services up in Awake.
class SagaRoadTest : public platform::testing::UiTest {
  protected:
    // The level settings are static, so they are set before the components exist and TearDown
    // clears them again for the next test. By default there are three plain levels with no hard
    // tag and no key.
    void Services(int currentLevel, std::vector<LevelSettings> levels = {{}, {}, {}}) {
        SetScreen(1080, 1920);
        DataService::SetLevelSettings(levels);
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("Services");
        data = go->AddComponent<DataService>();
        levelService = go->AddComponent<LevelService>();
        saga = go->AddComponent<SagaService>();
        world().EndConstruction();
        levelService->SetCurrentLevelNumber(currentLevel);
        empty = levels.empty();
    }
    void TearDown() override { DataService::SetLevelSettings({}); }
    void BuildRoad() {
        platform::GameObject* canvas = scene_view::ScreenCanvas("Home", 10);
        road = SagaRoadView::Build(canvas->transform(), {0, 0}, {440, 600});
        Step();
    }
    // Inverts LevelOfDataIndex: level 4 is data index 9994. The list holds cells only around the
    // view, so callers check for null before they use the result.
    SagaLevelRoad* CellOfLevel(int level) {
        return static_cast<SagaLevelRoad*>(
            road->scroller->GetCellViewAtDataIndex(SagaMapManager::kSagaRoadCount - 1 - level));
    }
    // Where the centre of the cell of a level sits, as a fraction down the view.
    float PlaceInView(int level) {
        platform::RecyclingList& list = *road->scroller;
        const int index = SagaMapManager::kSagaRoadCount - 1 - level;
        const float top = list.GetScrollPositionForDataIndex(index);
        // 0 is the top edge of the view and 1 the bottom edge. Half a cell is added because the
        // list reports where the cell begins, not its centre.
        return (top + SagaRoadView::kCellHeight / 2 - list.ScrollPosition()) / list.ViewSize();
    }

    DataService* data = nullptr;
    LevelService* levelService = nullptr;
    SagaService* saga = nullptr;
    SagaMapManager* road = nullptr;
    bool empty = false;
};

// The expected level is current + gap - 1, the one shown at dataIndex.
struct GapCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int current, gap, dataIndex, level;
};

// The two index helpers are static and pure, so these cases need no world or services.
class RoadIndexTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(RoadIndexTest, AJumpLandsOnTheLevelOfItsGap) {
    const GapCase& c = GetParam();
    EXPECT_EQ(SagaMapManager::DataIndexForGap(c.current, c.gap), c.dataIndex);
    EXPECT_EQ(SagaMapManager::LevelOfDataIndex(c.dataIndex), c.level);
}

// For level 7 with gap 0, 9999 - 0 - 7 is index 9992, and 9998 - 9992 is level 6. The last two
// cases pin both ends of the road, index 9998 for level 0 and index 0 for level 9998.
INSTANTIATE_TEST_SUITE_P(Gaps, RoadIndexTest,
                         ::testing::Values(GapCase{"GapZeroIsThePreviousLevel", 7, 0, 9992, 6},
                                           GapCase{"GapOneIsTheCurrentLevel", 7, 1, 9991, 7},
                                           GapCase{"TheNextLevelForTheEndlessSwitch", 7, 2, 9990,
                                                   8},
                                           GapCase{"TheFirstLevelIsTheBottomCell", 0, 1, 9998, 0},
                                           GapCase{"TheTopCell", 9998, 1, 0, 9998}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 7 is current, so 8 is locked and 6 completed. The three settings repeat, which makes 8
// hard (8 % 3 = 2) and gives 6 a key (6 % 3 = 0).
TEST_F(SagaRoadTest, TheRoadOpensOnTheCurrentLevelWithTheCellsAroundIt) {
    std::vector<LevelSettings> levels(3);
    levels[2].isHard = true;  // level numbers 2, 5, 8 ...
    levels[0].hasKey = true;  // 0, 3, 6, 9 ...
    Services(7, levels);
    // Level 8 has no key of its own, so its tooltip can come only from this entry.
    saga->SyncMetaData("chest", 8, false);
    BuildRoad();
    EXPECT_NEAR(PlaceInView(7), road->jumpData.scrollOffset, 0.01);
    SagaLevelRoad* current = CellOfLevel(7);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Condition(), RoadCondition::Current);
    // Labels count from 1, so level number 7 reads 8.
    EXPECT_EQ(current->levelIndex->text(), "8");
    EXPECT_TRUE(current->fakePlayerIcon->activeSelf());
    EXPECT_TRUE(current->shine->activeSelf());
    EXPECT_FLOAT_EQ(current->transform()->localScale().x, SagaLevelRoad::kCurrentScale);
    EXPECT_TRUE(road->CurrentLevelVisible().Value());

    SagaLevelRoad* hardAhead = CellOfLevel(8);
    ASSERT_TRUE(hardAhead);
    EXPECT_EQ(hardAhead->Condition(), RoadCondition::Locked);
    EXPECT_TRUE(hardAhead->IsHardTagShown());
    EXPECT_TRUE(hardAhead->IsTooltipShown());
    EXPECT_EQ(hardAhead->TooltipSprite(), "chest") << "the feature that opens there";
    EXPECT_FALSE(hardAhead->fakePlayerIcon->activeSelf());

    SagaLevelRoad* done = CellOfLevel(6);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->Condition(), RoadCondition::Completed);
    EXPECT_FALSE(done->IsTooltipShown()) << "a completed level's key is no news";
    // The fill needs 0.8 s with its delay, so one second is enough.
    tw.StepSeconds(1);  // the road's first showing fills the last level done
    EXPECT_FLOAT_EQ(done->fillImage->fillAmount(), 1);
    // The fade takes 4 s and may still be running here. After one second of the sine ease the
    // scale is about 0.85, so the test asks only that the glow is hidden or has begun to shrink.
    EXPECT_FALSE(done->shine->activeSelf() && done->shine->transform()->localScale().x > 0.9f);

    road->scroller->SetScrollPosition(0);  // to the top: the current cell goes away
    Step();
    // The flag falls through the cell's OnDisable, once the list has taken the current cell out of
    // view.
    EXPECT_FALSE(road->CurrentLevelVisible().Value());
}

// Follows the delayed jump in time: 0.4 s of rest on level 4, the scroll to level 5, then the flag
// cleared. The fill runs alongside, from 0.3 s to 0.8 s.
TEST_F(SagaRoadTest, AfterAWinTheRoadStepsFromTheLevelDoneToTheNextOne) {
    Services(5);
    // Level 4 has cell index 5, above the stored 4, so it animates; level 3 has index 4 and does
    // not.
    data->SetLastAnimatedSagaRoadIndex(4);  // the road was last shown on level number 4
    // Makes Start choose the delayed jump instead of going straight to the current level.
    data->IsLevelChanged = true;
    BuildRoad();
    EXPECT_NEAR(PlaceInView(4), road->jumpData.scrollOffset, 0.01) << "first on the level won";
    SagaLevelRoad* won = CellOfLevel(4);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->levelIndex->text(), "5");
    // The fill is still inside its 0.3 s delay.
    EXPECT_LT(won->fillImage->fillAmount(), 0.05f);
    tw.StepSeconds(0.3);
    EXPECT_NEAR(PlaceInView(4), road->jumpData.scrollOffset, 0.01) << "still, for 0.4 s";
    tw.StepSeconds(0.25);  // 0.55 s: half filled, scrolling on
    // 0.25 s of the 0.5 s fill have passed; the wide bounds leave room for easing and frame steps.
    EXPECT_GT(won->fillImage->fillAmount(), 0.3f);
    EXPECT_LT(won->fillImage->fillAmount(), 0.95f);
    EXPECT_TRUE(road->scroller->isJumping());
    // The flag stays set until the scroll and its settling time are over.
    EXPECT_TRUE(data->IsLevelChanged);
    // Reaches 0.95 s plus the scroll time, beyond the 0.65 s plus scroll time at which the routine
    // ends.
    tw.StepSeconds(0.4 + road->GetJumpSpeed());
    EXPECT_FLOAT_EQ(won->fillImage->fillAmount(), 1);
    EXPECT_NEAR(PlaceInView(5), road->jumpData.scrollOffset, 0.01) << "then on the new level";
    EXPECT_FALSE(data->IsLevelChanged);
    // The completed cells store the current level number, 5.
    EXPECT_EQ(data->LastAnimatedSagaRoadIndex(), 5);
    // Level 3 may lie outside the view and then has no cell to check.
    if (SagaLevelRoad* before = CellOfLevel(3)) {
        EXPECT_FLOAT_EQ(before->fillImage->fillAmount(), 1) << "only the level won animates";
    }
}

// Sets the road up by hand instead of through BuildRoad, because the bus has to be injected before
// the step that runs Start.
TEST_F(SagaRoadTest, TheModeSwitchLooksOnToTheNextLevelAndBack) {
    Services(7);
    auto bus = std::make_shared<platform::SignalBus>();
    // Start subscribes only to a declared signal; without this line the road would ignore the
    // toggles.
    bus->DeclareSignal<EndlessToggleSignal>();
    std::shared_ptr<platform::Container> container = platform::Container::Create();
    container->Bind<platform::SignalBus>().FromInstance(bus);
    platform::GameObject* canvas = scene_view::ScreenCanvas("Home", 10);
    road = SagaRoadView::Build(canvas->transform(), {0, 0}, {440, 600});
    road->Inject(*container);
    Step();
    bus->Fire(EndlessToggleSignal{true});
    // The extra 0.05 s carries the step past the end of the scroll.
    tw.StepWithDelta(road->GetJumpSpeed() + 0.05f);
    EXPECT_NEAR(PlaceInView(8), road->jumpData.scrollOffset, 0.01);
    bus->Fire(EndlessToggleSignal{false});
    tw.StepWithDelta(road->GetJumpSpeed() + 0.05f);
    EXPECT_NEAR(PlaceInView(7), road->jumpData.scrollOffset, 0.01);
}

// With level 0 current, the bottom cell is the one being played, and the jump must take its offset
// from startedScrollOffset.
TEST_F(SagaRoadTest, LevelZeroUsesTheStartOffset) {
    Services(0);
    BuildRoad();
    EXPECT_FLOAT_EQ(road->jumpData.scrollOffset, road->jumpData.startedScrollOffset);
    SagaLevelRoad* first = CellOfLevel(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Condition(), RoadCondition::Current);
    EXPECT_TRUE(first->fakeLongImage->activeSelf()) << "the road leads in under level 1";
    if (SagaLevelRoad* second = CellOfLevel(1)) {
        EXPECT_FALSE(second->fakeLongImage->activeSelf());
    }
}

// With no settings the cell lookup must skip its modulo by the list size, which would divide by
// zero.
TEST_F(SagaRoadTest, AnEmptyLevelListShowsNoTagAndNoKey) {
    Services(4, {});
    BuildRoad();
    ASSERT_FALSE(road->scroller->ActiveCells().empty());
    for (platform::RecyclingCell* c : road->scroller->ActiveCells()) {
        auto* cell = static_cast<SagaLevelRoad*>(c);
        EXPECT_FALSE(cell->IsHardTagShown());
        // A tooltip may still appear for a feature entry, so only the key sprite is ruled out.
        if (cell->IsTooltipShown()) {
            EXPECT_NE(cell->TooltipSprite(), "key");
        }
    }
}

}  // namespace
}  // namespace game

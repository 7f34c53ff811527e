/*
 * Checks slot labels, needle reports and the score table in a test world whose time moves only
 * when stepped. The needle test sets trigger boxes along the x axis and compares the list of
 * reported values after each step. The score table tests store known scores first, then read the
 * texts that SetScore leaves behind. The endless flag is set through static calls and not held by
 * the fixture, so each score test sets the mode it needs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/player/data_service.h"
#include "game/gameplay/feedback/multiplier.h"
#include "game/gameplay/feedback/multiplier_indicator.h"
#include "game/gameplay/feedback/score_table.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::GameObject;

class MultiplierTest : public platform::testing::WorldTest {
  protected:
    // Makes a slot whose trigger box reaches 20 units to each side of x. Value and label are set
    // before EndConstruction, because the label is written on enable and needs both by then.
    Multiplier* Slot(int value, float x) {
        world().BeginConstruction();
        auto* go = GameObject::Create(fmt::format("x{}", value));
        go->transform()->SetPosition({x, 0, 0});
        auto* box = go->AddComponent<platform::BoxCollider2D>();
        box->SetSize({40, 40});
        box->SetIsTrigger(true);
        auto* slot = go->AddComponent<Multiplier>();
        slot->multiplyValue = value;
        slot->comboText = go->AddComponent<platform::Text>();
        world().EndConstruction();
        return slot;
    }
};

TEST_F(MultiplierTest, ASlotShowsItsValue) {
    Multiplier* slot = Slot(3, 0);
    EXPECT_EQ(slot->comboText->text(), "x3");
}

TEST_F(MultiplierTest, TheNeedleReportsEachSlotItEntersAndStopsWhereItIs) {
    Slot(2, 100);
    Slot(3, 200);
    Slot(5, 300);
    // A trigger without a Multiplier, placed between x3 and x5: the needle crosses it and must
    // report nothing.
    auto* plain = GameObject::Create("Divider");
    plain->transform()->SetPosition({250, 0, 0});
    plain->AddComponent<platform::BoxCollider2D>()->SetIsTrigger(true);

    auto* go = GameObject::Create("Needle");
    go->AddComponent<platform::BoxCollider2D>()->SetSize({4, 40});
    auto* needle = go->AddComponent<MultiplierIndicator>();
    std::vector<int> reported;
    platform::Connection c =
        needle->OnMultiplyValueChanged().Connect([&reported](int v) { reported.push_back(v); });

    needle->StartIndicator();
    // One second is exactly one way of the swing, from 0 to 350, past all three slots.
    tw.StepSeconds(1.0);
    EXPECT_EQ(reported, (std::vector<int>{2, 3, 5})) << "areas without a slot are ignored";
    // At 0.4 seconds into the way back the needle is near 175 * (1 + cos(0.4 * pi)) = 229.
    tw.StepSeconds(0.4);  // on its way back, past x5 again, short of x3
    needle->StopIndicator();
    const float stoppedAt = go->transform()->localPosition().x;
    // The x3 box ends at 220 and the x5 box starts at 280. With the needle's half width of 2, it
    // touches neither between 222 and 278.
    EXPECT_GT(stoppedAt, 222);
    EXPECT_LT(stoppedAt, 278);
    const std::vector<int> atStop = reported;
    EXPECT_EQ(atStop, (std::vector<int>{2, 3, 5, 5}));
    // A swing still alive would move the needle and enter x3 in this second.
    tw.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, stoppedAt);
    EXPECT_EQ(reported, atStop) << "the last reported value stays in force";
}

class ScoreTableTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        world().BeginConstruction();
        auto* services = GameObject::Create("Services");
        data = services->AddComponent<DataService>();
        auto* go = GameObject::Create("Score Table");
        table = go->AddComponent<ScoreTable>();
        table->currentScoreTMP = GameObject::Create("Current")->AddComponent<platform::Text>();
        table->dailyBestTMP = GameObject::Create("Daily")->AddComponent<platform::Text>();
        table->bestScoreTMP = GameObject::Create("Best")->AddComponent<platform::Text>();
        table->bestScoreGroup = GameObject::Create("Bests");
        world().EndConstruction();
        // Three different numbers, so a text filled from the wrong score shows up. The run's 120
        // is above both bests on purpose of the endless test below, which expects them unchanged.
        data->CurrentScore = 120;
        data->SetDailyBestScore(90);
        data->SetBestScore(100);
    }
    DataService* data = nullptr;
    ScoreTable* table = nullptr;
};

TEST_F(ScoreTableTest, LevelModeShowsOnlyTheRunsScore) {
    EndlessToggleHandler::SetIsEndless(false);
    table->SetScore();
    EXPECT_EQ(table->currentScoreTMP->text(), "120");
    EXPECT_FALSE(table->bestScoreGroup->activeSelf());
}

TEST_F(ScoreTableTest, EndlessModeWithoutARunShowsTheStoredBests) {
    EndlessToggleHandler::SetIsEndless(true);
    table->SetScore();
    EXPECT_EQ(table->currentScoreTMP->text(), "120");
    EXPECT_EQ(table->dailyBestTMP->text(), "90");
    EXPECT_EQ(table->bestScoreTMP->text(), "100");
    EXPECT_TRUE(table->bestScoreGroup->activeSelf()) << "left as the template has it";
    // Puts the flag back for the tests that follow; the checks above are non-fatal, so this line
    // is reached even when one fails.
    EndlessToggleHandler::SetIsEndless(false);
}

}  // namespace
}  // namespace game

/*
 * Checks the endless and meta config records: their coded defaults, the tables they carry as JSON
 * text, and reading from a partial JSON section. The text tables are parsed again at each read, so
 * a test can assign new text to a field and call the same getter at once.
 */
#include <gtest/gtest.h>

#include "framework/config/json_record.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/meta/economy/game_configs.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class ConfigRecordsTest : public platform::testing::WorldTest {};

TEST_F(ConfigRecordsTest, ARecordMadeInCodeHoldsTheCodedDefaults) {
    EndlessLevelConfigs endless;
    const EndlessLevelConfigsData& d = endless.data;
    EXPECT_EQ(endless.ConfigName(), "EndlessLevelConfigsData");
    EXPECT_EQ(d.EndlessSuccessScore(), 100);
    EXPECT_EQ(d.GameplayShieldWaitDuration(), 3.0f);
    // All six target levels share -1 as their default, so one loop covers them.
    for (int level :
         {d.movingTargetActivateLevel, d.multipleTargetActivateLevel, d.iceTargetActivateLevel,
          d.woodTargetActivateLevel, d.rockTargetActivateLevel, d.ironTargetActivateLevel})
        EXPECT_EQ(level, -1);
    EXPECT_EQ(d.TaskMultiplier(), 2);
    EXPECT_EQ(d.DailyMultiplier(), 2);
    // The field holds no text at all, which is a different state from holding "[]".
    EXPECT_FALSE(d.levelListSettings.has_value());
    EXPECT_EQ(d.SecondChanceThreshold(), 0);

    GameConfigs meta;
    EXPECT_EQ(meta.ConfigName(), "GameConfigsData");
    EXPECT_EQ(meta.data.HomeMenuMaxPopupCount(), 3);
    EXPECT_EQ(meta.data.InAppUpdateType(), 2);
    EXPECT_TRUE(meta.data.DailyRewardSettings().dailyRewardDayDatas.empty());
    EXPECT_TRUE(meta.data.FortuneWheelRewardSettings().fortuneWheelDataList.empty());
}

TEST_F(ConfigRecordsTest, ShieldLevelIsTheEarliestOfTheThree) {
    EndlessLevelConfigsData d;
    // The smallest value sits in the middle field, so returning merely the first or the last of
    // the three would fail: 5, 2 and 9 give 2.
    d.gameplayShieldActivateLevel = 5;
    d.playButtonShieldActivateLevel = 2;
    d.metaButtonShieldActivateLevel = 9;
    EXPECT_EQ(d.ShieldActivateLevel(), 2);
}

TEST_F(ConfigRecordsTest, TheJsonTextTablesParseAndBadTextGivesAnEmptyTableWithAWarning) {
    EndlessLevelConfigsData d;
    d.levelListSettings = R"([{"hasKey": true, "levelTarget": 40, "batches": [{"targets": [
        {"angle": 90, "length": 3, "type": 1, "speed": -20, "health": 2}]}]}])";
    d.comboSettings =
        R"({"increaseValue_Normal_PerClick": 0.1, "reduceValue_Fever_PerSecond": 0.5})";
    d.wordList = R"(["KESTO", "TAP"])";
    d.SetSkinBasicPriceSettings({100, 250});
    auto levels = d.LevelListSettings();
    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(levels[0].batches.at(0).targets.size(), 1u);
    EXPECT_EQ(levels[0].batches[0].targets[0].health, 2);
    EXPECT_EQ(d.ComboSettings().reduceValue_Fever_PerSecond, 0.5f);
    EXPECT_EQ(d.WordList(), (std::vector<std::string>{"KESTO", "TAP"}));
    EXPECT_EQ(d.SkinBasicPriceSettings(), (std::vector<float>{100, 250}));

    // An empty array is valid text for an empty table, unlike the bad texts that follow.
    d.levelListSettings = "[]";
    EXPECT_TRUE(d.LevelListSettings().empty());
    // Three ways to fail: a text value where a number belongs, text cut off too early, and an
    // object where a list is needed.
    for (const char* bad : {"[{\"levelTarget\": \"high\"}]", "[{", "{}"}) {
        // Cleared on each pass so that the warning found must come from this text and not the one
        // before.
        tw.ClearLog();
        d.levelListSettings = bad;
        EXPECT_TRUE(d.LevelListSettings().empty()) << bad;
        EXPECT_TRUE(tw.LogContains("EndlessLevelConfigsData.levelListSettings",
                                   platform::LogLevel::Warning));
    }

    GameConfigsData meta;
    // The text "null" parses, but counts as absent and gives the fallback table.
    meta.dailyRewardSettings = "null";
    EXPECT_TRUE(meta.DailyRewardSettings().dailyRewardDayDatas.empty());
    // Written through the setter and read back through the getter, so both must agree on the
    // layout.
    meta.SetDailyRewardData({{{"Day 1", {{0, 50}}}}});
    ASSERT_EQ(meta.DailyRewardSettings().dailyRewardDayDatas.size(), 1u);
    EXPECT_EQ(meta.DailyRewardSettings().dailyRewardDayDatas[0].gifts[0].giftAmount, 50);
}

TEST_F(ConfigRecordsTest, APartialSectionKeepsTheOtherDefaults) {
    auto meta = framework::JsonRecord::FromJson<GameConfigsData>(
        nlohmann::json{{"homeMenuMaxPopupCount", 5}});
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->HomeMenuMaxPopupCount(), 5);
    // Not in the section above, so it stays at its coded default of one day in seconds.
    EXPECT_EQ(meta->FortuneWheelRefreshTimeInSeconds(), 86400);
    // A null for an optional table is accepted and does not stop the fields beside it from being
    // read.
    auto endless = framework::JsonRecord::FromJson<EndlessLevelConfigsData>(
        nlohmann::json{{"levelListSettings", nullptr}, {"taskMultiplier", 4}});
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->TaskMultiplier(), 4);
    EXPECT_EQ(endless->EndlessSuccessScore(), 100);
}

}  // namespace
}  // namespace game

/*
 * Checks how the economy record takes values from a remote configuration and how its text tables
 * behave when read. The section tests create a GameConfigs on a shared placeholder configuration,
 * call Init, and only then supply text, so they also prove that later text reaches the record. The
 * table tests work on a bare GameConfigsData and need no configuration at all.
 */
#include "game/meta/economy/game_configs.h"

#include <gtest/gtest.h>

#include "framework/config/placeholder_app_configuration.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

// Each test gets its own placeholder, so text set in one cannot leak into another.
class GameConfigsTest : public platform::testing::WorldTest {
  protected:
    std::shared_ptr<framework::PlaceholderAppConfiguration> remote =
        std::make_shared<framework::PlaceholderAppConfiguration>();
};

// The text is valid but holds only a different section, so every value checked must still be the
// default written in the struct.
TEST_F(GameConfigsTest, AConfigurationWithoutTheSectionKeepsTheCodedRecord) {
    GameConfigs configs(remote);
    configs.Init();
    remote->SetConfigText(R"({"KestoFrameworkConfigData": {}})");
    const GameConfigsData& d = configs.data;
    EXPECT_TRUE(d.DailyRewardSettings().dailyRewardDayDatas.empty());
    EXPECT_TRUE(d.FortuneWheelRewardSettings().fortuneWheelDataList.empty());
    EXPECT_EQ(d.HomeMenuMaxPopupCount(), 3);
    EXPECT_EQ(d.InAppUpdateType(), 2);
    EXPECT_EQ(d.PiggyBankClaimableGemCount(), 0);
    EXPECT_EQ(d.PiggyBankMaxGemCount(), 0);
    EXPECT_EQ(d.DailyRewardPopupAppearInterval(), 1);
    EXPECT_EQ(d.FortuneWheelAutoAppearCooldown(), 600);
}

TEST_F(GameConfigsTest, APartialSectionReplacesOnlyTheKeysItHas) {
    GameConfigs configs(remote);
    configs.Init();
    remote->SetConfigText(R"({"GameConfigsData": {"homeMenuMaxPopupCount": 5,
        "piggyBankClaimMultiplierGems": true, "piggyBankMaxGemCount": 1500.5}})");
    // The three keys in the text change, while the refresh time keeps its default and the absent
    // message reads as an empty string. 1500.5 has an exact float form, so the equality check is
    // sound.
    EXPECT_EQ(configs.data.HomeMenuMaxPopupCount(), 5);
    EXPECT_TRUE(configs.data.PiggyBankClaimMultiplierGems());
    EXPECT_EQ(configs.data.PiggyBankMaxGemCount(), 1500.5f);
    EXPECT_EQ(configs.data.FortuneWheelRefreshTimeInSeconds(), 86400);
    EXPECT_EQ(configs.data.PiggyBankClaimMultiplierMessage(), "");
}

// Emptying the first copy must touch neither the second nor the stored text. The last daily check
// reads the text again and finds the second gift of day 1, type 3, still there.
TEST_F(GameConfigsTest, EachReadOfATableIsAFreshEqualCopy) {
    GameConfigsData d;
    d.SetDailyRewardData({{{"Day 1", {{0, 50}, {3, 1}}}, {"Day 2", {{1, 2}}}}});
    DailyRewardDayData first = d.DailyRewardSettings();
    DailyRewardDayData second = d.DailyRewardSettings();
    ASSERT_EQ(first.dailyRewardDayDatas.size(), 2u);
    first.dailyRewardDayDatas.clear();
    EXPECT_EQ(second.dailyRewardDayDatas.size(), 2u);
    EXPECT_EQ(d.DailyRewardSettings().dailyRewardDayDatas[0].gifts[1].giftType, 3);

    d.SetFortuneWheelSettings({{{0, 100, 2.5f, 1, 0}, {3, 1, 0.5f, 4, 250}}});
    EXPECT_TRUE(tw.LogContains("Fortune Wheel Data injected to Framework Settings."));
    auto wheel = d.FortuneWheelRewardSettings();
    ASSERT_EQ(wheel.fortuneWheelDataList.size(), 2u);
    EXPECT_EQ(wheel.fortuneWheelDataList[1].fallbackRewardAmount, 250);
    // 2.5 is exact in binary, so it comes back from JSON text unchanged.
    EXPECT_EQ(wheel.fortuneWheelDataList[0].weight, 2.5f);
}

// Covers four kinds of bad text: a value of the wrong type, JSON cut short, a valid array where an
// object is expected, and plain words. Each must give an empty table and a warning that names its
// own field.
TEST_F(GameConfigsTest, MalformedTableTextIsLoggedAndReadsAsAnEmptyTable) {
    struct BadText {
        const char* daily;
        const char* wheel;
    };
    for (const BadText& bad :
         {BadText{R"({"dailyRewardDayDatas": [{"header": 3}]})",
                  R"({"fortuneWheelDataList": [{"weight": "heavy"}]})"},
          BadText{R"({"dailyRewardDayDatas": [)", R"({"fortuneWheelDataList")"},
          BadText{"[1, 2]", "[1, 2]"}, BadText{"not json", "not json"}}) {
        GameConfigsData d;
        d.dailyRewardSettings = bad.daily;
        d.fortuneWheelRewardSettings = bad.wheel;
        // Without this, a warning left by an earlier case could satisfy the checks for this one.
        // The reads must also come before the log checks, because the text is parsed only when a
        // getter is called.
        tw.ClearLog();
        EXPECT_TRUE(d.DailyRewardSettings().dailyRewardDayDatas.empty()) << bad.daily;
        EXPECT_TRUE(d.FortuneWheelRewardSettings().fortuneWheelDataList.empty()) << bad.daily;
        EXPECT_TRUE(
            tw.LogContains("GameConfigsData.dailyRewardSettings", platform::LogLevel::Warning))
            << bad.daily;
        EXPECT_TRUE(tw.LogContains("GameConfigsData.fortuneWheelRewardSettings",
                                   platform::LogLevel::Warning))
            << bad.wheel;
    }
}

// Guards the data shipped with the game, not the code: an edit to the embedded tables that breaks
// these limits fails here.
TEST_F(GameConfigsTest, TheEmbeddedConfigurationCarriesPlayableTables) {
    GameConfigs configs(remote);
    configs.Init();
    ASSERT_TRUE(remote->LoadEmbeddedDefault());
    auto daily = configs.data.DailyRewardSettings();
    ASSERT_GE(daily.dailyRewardDayDatas.size(), 14u) << "two whole pages of seven days";
    // Days must fill whole pages of seven, so 14 or 21 pass and 15 does not.
    EXPECT_EQ(daily.dailyRewardDayDatas.size() % 7, 0u);
    for (const auto& day : daily.dailyRewardDayDatas) {
        EXPECT_FALSE(day.header.empty());
        ASSERT_FALSE(day.gifts.empty());
        for (const Gift& gift : day.gifts) {
            EXPECT_GE(gift.giftType, 0);
            EXPECT_LE(gift.giftType, 3);
            EXPECT_GT(gift.giftAmount, 0);
        }
    }
    auto wheel = configs.data.FortuneWheelRewardSettings();
    ASSERT_GE(wheel.fortuneWheelDataList.size(), 6u);
    float weights = 0;
    for (const auto& slice : wheel.fortuneWheelDataList) {
        EXPECT_GT(slice.rewardAmount, 0);
        // A single slice may have weight 0, but the sum checked after the loop must be positive,
        // so at least one slice carries weight.
        EXPECT_GE(slice.weight, 0);
        weights += slice.weight;
    }
    EXPECT_GT(weights, 0);
}

// The first record is built without a configuration, as its name does not depend on one. The text
// "null" is valid JSON, unlike the malformed cases, and still reads as an empty table.
TEST_F(GameConfigsTest, TheRecordNamesItsSectionAndNullTableTextReadsAsNoDays) {
    GameConfigs meta;
    EXPECT_EQ(meta.ConfigName(), "GameConfigsData");
    GameConfigsData d;
    d.dailyRewardSettings = "null";
    EXPECT_TRUE(d.DailyRewardSettings().dailyRewardDayDatas.empty());
}

}  // namespace
}  // namespace game

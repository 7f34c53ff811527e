/*
 * Checks how the gameplay configuration copes with good, partial and broken JSON texts. The
 * parameterised test sends a good section through a placeholder remote, then a faulty one, and
 * looks at the warning, the surviving tables and the text the record shows. The other tests work
 * on records built in code or call the validation directly, which reaches values that JSON text
 * cannot carry. Log contents are part of the expectations, so the log is cleared wherever earlier
 * warnings could blur a check.
 */
#include "game/gameplay/levels/endless_level_configs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/config/json_record.h"
#include "framework/config/placeholder_app_configuration.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

// Passes every target rule: length 3 lies in 1 to 5, type is 1, health 2 lies in 0 to 4, and both
// numbers are finite.
constexpr const char* kGoodTarget = R"({"angle":90,"length":3,"type":1,"speed":15,"health":2})";

// Two levels; the second target of the first level and the first level's target vary.
std::string LevelList(const std::string& secondTarget = kGoodTarget, int levelTarget = 10) {
    // Doubled braces are fmt's escape for a literal brace; only the two single pairs take
    // arguments. By default the first level has target 10 and one batch of two targets, the second
    // has target 20 and one batch of one.
    return fmt::format(
        R"([{{"levelTarget":{},"batches":[{{"targets":[{{"angle":0,"length":2}},{}]}}]}},)"
        R"({{"levelTarget":20,"batches":[{{"targets":[{{"angle":45,"length":1}}]}}]}}])",
        levelTarget, secondTarget);
}

// A section with the texts given; an absent text leaves its key out.
std::string Section(
    const std::optional<std::string>& levels,
    const std::optional<std::string>& combo = R"({"increaseValue_Normal_PerClick":0.2})") {
    nlohmann::json section = nlohmann::json::object();
    if (levels)
        section["levelListSettings"] = *levels;
    if (combo)
        section["comboSettings"] = *combo;
    // These three texts are the same in every section, so their tables must come through a faulty
    // neighbour unchanged; the test checks this on speedBase.
    section["difficultySettings"] = R"({"speedBase":100})";
    section["skinBasicPriceSettings"] = R"({"prices":[100]})";
    section["wordList"] = R"(["TAP"])";
    // The tables are strings holding JSON inside the outer JSON, and dump() escapes their quotes.
    return nlohmann::json{{"EndlessLevelConfigsData", section}}.dump();
}

// One faulty section and what must be left after it: the warning to find, the number of levels,
// the targets in the first batch of the first remaining level, and the combo value in force.
struct BadTextCase {
    const char* name;
    std::optional<std::string> levels;
    std::optional<std::string> combo;
    const char* warning;
    std::size_t levelCount;
    std::size_t firstBatchTargets;
    bool levelTextKept;  // the record shows the last good text again
    float comboIncrease;
};

class BadConfigTextTest : public platform::testing::WorldTest,
                          public ::testing::WithParamInterface<BadTextCase> {
  protected:
    std::shared_ptr<framework::PlaceholderAppConfiguration> remote =
        std::make_shared<framework::PlaceholderAppConfiguration>();
};

TEST_P(BadConfigTextTest, ABadEntryIsDroppedAndABadTextKeepsTheLastGoodTable) {
    const BadTextCase& c = GetParam();
    EndlessLevelConfigs configs(remote);
    configs.Init();
    ASSERT_TRUE(remote->SetConfigText(Section(LevelList())));
    // Proves that the good tables are in place before the faulty section comes; without them there
    // would be nothing to fall back on.
    ASSERT_EQ(configs.data.LevelListSettings().size(), 2u);
    tw.ClearLog();

    ASSERT_TRUE(remote->SetConfigText(Section(c.levels, c.combo)));
    const EndlessLevelConfigsData& d = configs.data;
    // Looked for before any getter is called, so the warning must come from the loading of the
    // section and not from a later read.
    EXPECT_TRUE(tw.LogContains(c.warning, platform::LogLevel::Warning)) << c.warning;
    const std::vector<LevelSettings> levels = d.LevelListSettings();
    // Stops the test on a wrong count, since the next line indexes the first level.
    ASSERT_EQ(levels.size(), c.levelCount);
    EXPECT_EQ(levels[0].batches.at(0).targets.size(), c.firstBatchTargets);
    // A text with only some entries dropped still counts as read and stays in the record, so it
    // differs from the default list. A text that failed as a whole gives way to the earlier one.
    EXPECT_EQ(d.levelListSettings == LevelList(), c.levelTextKept);
    EXPECT_FLOAT_EQ(d.ComboSettings().increaseValue_Normal_PerClick, c.comboIncrease);
    EXPECT_EQ(d.DifficultySettings().speedBase, 100.0f);

    // Further reads must add no warning, because the tables were built when the section came and
    // the texts have not changed since.
    tw.ClearLog();
    for (int read = 0; read < 3; ++read)
        d.LevelListSettings();
    EXPECT_FALSE(tw.LogContains("", platform::LogLevel::Warning)) << "read once, not at each use";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadConfigTextTest,
    ::testing::Values(
        BadTextCase{"LengthZero", LevelList(R"({"length":0})"), std::nullopt,
                    "levelListSettings[0].batches[0].targets[1].length is 0 (must be 1 to 5)", 2, 1,
                    false, 0.2f},
        BadTextCase{"LengthSix", LevelList(R"({"length":6})"),
                    R"({"increaseValue_Normal_PerClick":0.3})",
                    "levelListSettings[0].batches[0].targets[1].length is 6", 2, 1, false, 0.3f},
        BadTextCase{"HealthFive", LevelList(R"({"length":2,"type":1,"health":5})"),
                    R"({"increaseValue_Normal_PerClick":0.2})",
                    "levelListSettings[0].batches[0].targets[1].health is 5", 2, 1, false, 0.2f},
        BadTextCase{"TypeTwo", LevelList(R"({"length":2,"type":2})"),
                    R"({"increaseValue_Normal_PerClick":0.2})",
                    "levelListSettings[0].batches[0].targets[1].type is 2", 2, 1, false, 0.2f},
        BadTextCase{"TargetZero", LevelList(kGoodTarget, 0),
                    R"({"increaseValue_Normal_PerClick":0.2})",
                    "levelListSettings[0].levelTarget is 0 (must be at least 1); level dropped", 1,
                    1, false, 0.2f},
        BadTextCase{"SpeedBeyondAnyFloat", LevelList(R"({"length":2,"speed":1e39})"),
                    R"({"increaseValue_Normal_PerClick":0.2})",
                    "levelListSettings[0].batches[0].targets[1].speed", 2, 1, false, 0.2f},
        BadTextCase{"MalformedText", std::string(R"([{"levelTarget":)"),
                    R"({"increaseValue_Normal_PerClick":0.2})",
                    "levelListSettings is not valid JSON", 2, 2, true, 0.2f},
        BadTextCase{"MissingKey", std::nullopt, R"({"increaseValue_Normal_PerClick":0.2})",
                    "levelListSettings is not set; keeping the last good table", 2, 2, true, 0.2f},
        BadTextCase{"NotAList", std::string(R"({"levelTarget":10})"),
                    R"({"increaseValue_Normal_PerClick":0.2})", "is not an array of levels", 2, 2,
                    true, 0.2f},
        BadTextCase{"MalformedCombo", LevelList(), std::string("{\"increaseValue_Normal"),
                    "comboSettings is not valid JSON", 2, 2, true, 0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndlessLevelTablesTest, ATargetThatIsNotFiniteIsDropped) {
    platform::testing::TestWorld tw;
    LevelSettings level;
    level.levelTarget = 5;
    // Built in code because JSON has no way to write NaN or infinity. The values stand in the
    // order angle, length, type, speed, health, so the first target has the bad speed and the
    // second the bad angle.
    level.batches = {BatchData{{TargetData{0, 2, 0, std::numeric_limits<float>::quiet_NaN(), 0},
                                TargetData{std::numeric_limits<float>::infinity(), 2, 0, 0, 0}}},
                     BatchData{{TargetData{10, 3, 0, 30, 0}}}};
    std::vector<LevelSettings> kept = EndlessLevelTables::Validated({level});
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[0].batches.size(), 1u) << "the batch left without targets goes";
    // The speed of 30 shows that the batch now at index 0 is the one that came second.
    EXPECT_EQ(kept[0].batches[0].targets[0].speed, 30.0f);
    EXPECT_TRUE(
        tw.LogContains("targets[0].speed is nan (must be finite)", platform::LogLevel::Warning));
    // The warning counts positions in the list as given, so this target is still number 1 although
    // the one before it was dropped.
    EXPECT_TRUE(tw.LogContains("targets[1].angle is inf", platform::LogLevel::Warning));
    EXPECT_TRUE(tw.LogContains("levelListSettings[0].batches[0] has no valid targets"));
}

TEST(EndlessLevelTablesTest, AnEmptyListIsAValidListAndNoTextIsAnEmptyTable) {
    platform::testing::TestWorld tw;
    EndlessLevelConfigsData d;
    EXPECT_TRUE(d.LevelListSettings().empty());
    EXPECT_TRUE(tw.LogContains("levelListSettings is not set; using an empty table"));
    d.levelListSettings = "[]";
    // The other four texts are still unset, yet they must not warn a second time: an unset text
    // equal to the one read before takes its table over silently.
    tw.ClearLog();
    EXPECT_TRUE(d.LevelListSettings().empty());
    EXPECT_FALSE(tw.LogContains("", platform::LogLevel::Warning));
}

class EndlessLevelConfigsTest : public platform::testing::WorldTest {};

TEST_F(EndlessLevelConfigsTest, ARecordMadeInCodeHoldsTheCodedDefaults) {
    EndlessLevelConfigs endless;
    const EndlessLevelConfigsData& d = endless.data;
    EXPECT_EQ(endless.ConfigName(), "EndlessLevelConfigsData");
    EXPECT_EQ(d.EndlessSuccessScore(), 100);
    EXPECT_EQ(d.GameplayShieldWaitDuration(), 3.0f);
    // The target kinds start at -1, unlike the other unlock levels, which start at 0.
    for (int level :
         {d.movingTargetActivateLevel, d.multipleTargetActivateLevel, d.iceTargetActivateLevel,
          d.woodTargetActivateLevel, d.rockTargetActivateLevel, d.ironTargetActivateLevel})
        EXPECT_EQ(level, -1);
    EXPECT_EQ(d.TaskMultiplier(), 2);
    EXPECT_EQ(d.DailyMultiplier(), 2);
    EXPECT_FALSE(d.levelListSettings.has_value());
    EXPECT_EQ(d.SecondChanceThreshold(), 0);
}

TEST_F(EndlessLevelConfigsTest, ShieldLevelIsTheEarliestOfTheThree) {
    EndlessLevelConfigsData d;
    d.gameplayShieldActivateLevel = 5;
    d.playButtonShieldActivateLevel = 2;
    d.metaButtonShieldActivateLevel = 9;
    EXPECT_EQ(d.ShieldActivateLevel(), 2);
}

TEST_F(EndlessLevelConfigsTest, TheJsonTextTablesParseAndBadTextGivesAnEmptyTableWithAWarning) {
    EndlessLevelConfigsData d;
    // The negative speed is deliberate input: speed only has to be finite, so this target is kept.
    d.levelListSettings = R"([{"hasKey": true, "levelTarget": 40, "batches": [{"targets": [
        {"angle": 90, "length": 3, "type": 1, "speed": -20, "health": 2}]}]}])";
    d.comboSettings =
        R"({"increaseValue_Normal_PerClick": 0.1, "reduceValue_Fever_PerSecond": 0.5})";
    d.wordList = R"(["KESTO", "TAP"])";
    auto levels = d.LevelListSettings();
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(levels[0].batches.at(0).targets.size(), 1u);
    EXPECT_EQ(levels[0].batches[0].targets[0].health, 2);
    EXPECT_EQ(d.ComboSettings().reduceValue_Fever_PerSecond, 0.5f);
    EXPECT_EQ(d.WordList(), (std::vector<std::string>{"KESTO", "TAP"}));

    // Makes the last good table an empty one. Without this step, the unreadable texts below would
    // bring back the one-level table read above.
    d.levelListSettings = "[]";
    EXPECT_TRUE(d.LevelListSettings().empty());
    // Three ways to fail: a level with a value of the wrong type, which is dropped from a readable
    // list, then broken JSON, then valid JSON that is not a list.
    for (const char* bad : {"[{\"levelTarget\": \"high\"}]", "[{", "{}"}) {
        tw.ClearLog();
        d.levelListSettings = bad;
        EXPECT_TRUE(d.LevelListSettings().empty()) << bad;
        EXPECT_TRUE(tw.LogContains("EndlessLevelConfigsData.levelListSettings",
                                   platform::LogLevel::Warning));
    }
}

TEST_F(EndlessLevelConfigsTest, TheRecordHandsTheDataServiceItsLevelListAndModeDefault) {
    auto endless = std::make_shared<EndlessLevelConfigs>();
    endless->data.isClassicEndlessDefault = true;
    // Levels without a batches key are valid; only a level that had batches and lost them all is
    // dropped.
    endless->data.levelListSettings = R"([{"levelTarget": 30}, {"levelTarget": 60}])";
    std::shared_ptr<ILevelListSource> source = endless;
    EXPECT_TRUE(source->IsClassicEndlessDefault());
    ASSERT_EQ(source->LevelListSettings().size(), 2u);
    EXPECT_EQ(source->LevelListSettings()[1].levelTarget, 60);
}

TEST_F(EndlessLevelConfigsTest, APartialSectionKeepsTheOtherDefaults) {
    // A null text must not make the record fail to load, and a key that is left out keeps its
    // coded default.
    auto endless = framework::JsonRecord::FromJson<EndlessLevelConfigsData>(
        nlohmann::json{{"levelListSettings", nullptr}, {"taskMultiplier", 4}});
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->TaskMultiplier(), 4);
    EXPECT_EQ(endless->EndlessSuccessScore(), 100);
}

}  // namespace
}  // namespace game

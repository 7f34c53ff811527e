/*
 * Checks the JSON written by the level and word lists, the level list validation, and the skin
 * prices stored as JSON. Level and Batch build the smallest data a case needs, and the validation
 * cases run from one table. Where log lines matter, the log is captured around the call.
 */
#include "devtools/levels/level_list.h"

#include <gtest/gtest.h>

#include "devtools/levels/letter_list.h"
#include "game/gameplay/levels/endless_level_configs_data.h"
#include "platform/core/log.h"
#include "platform/json/json.h"

namespace devtools {
namespace {

LevelData Level(const char* name, std::vector<game::BatchData> batches, int target = 10) {
    LevelData level;
    level.name = name;
    level.levelSettings.levelTarget = target;
    level.levelSettings.batches = std::move(batches);
    return level;
}

// Batch(0) gives a batch without targets, the input the validation must reject.
game::BatchData Batch(int targets) {
    game::BatchData batch;
    // Targets differ in their first value, 0, 90, 180 and so on; the second value, 2, is read back
    // below as "length".
    for (int i = 0; i < targets; ++i)
        batch.targets.push_back(game::TargetData{float(i) * 90, 2, 0, 0, 0});
    return batch;
}

TEST(LevelListTest, GenerateJsonJoinsLevelsInOrderAndReadsBack) {
    LevelList list;
    list.levels = {Level("One", {Batch(1)}, 10), Level("Two", {Batch(2), Batch(1)}, 20)};
    std::string json = list.ListJson();
    EXPECT_EQ(list.outputJson, json);
    // Pins the exact text, separator included; the parse below then shows that it is valid JSON
    // with the values in the right places.
    EXPECT_EQ(json, "[" + list.levels[0].LevelJson() + "," + list.levels[1].LevelJson() + "]");
    auto parsed = platform::Json::Parse(json);
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(parsed.value.is_array());
    ASSERT_EQ(parsed.value.size(), 2u);
    // The target of 20 belongs to "Two", so finding it at index 1 proves the order.
    EXPECT_EQ(parsed.value[1]["levelTarget"], 20);
    EXPECT_EQ(parsed.value[1]["batches"][0]["targets"].size(), 2u);
    EXPECT_EQ(parsed.value[0]["batches"][0]["targets"][0]["length"], 2);

    LevelData single = list.levels[0];
    EXPECT_EQ(single.SerializeJSON(), "[" + single.LevelJson() + "]");
    EXPECT_EQ(single.outputJson, single.SerializeJSON());

    LevelList empty;
    EXPECT_EQ(empty.ListJson(), "[]");
}

struct ValidateCase {
    const char* name;
    std::vector<LevelData> levels;
    bool valid;
    // The one message Validate is expected to log, whether the list passes or fails.
    const char* line;
    platform::LogLevel level;
};

class LevelListValidateTest : public testing::TestWithParam<ValidateCase> {};

TEST_P(LevelListValidateTest, LogsTheFirstProblem) {
    const ValidateCase& c = GetParam();
    LevelList list;
    list.levels = c.levels;
    platform::Log::StartCapture();
    EXPECT_EQ(list.Validate(), c.valid);
    std::vector<platform::LogEntry> logged = platform::Log::Captured();
    platform::Log::StopCapture();
    // Exactly one entry is expected, as Validate stops at the first problem. The assertion also
    // guards the access to logged[0].
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, c.line);
    EXPECT_EQ(logged[0].level, c.level);
}

// In the second case "Three" has an empty batch too, but "Two" is reached first. In the third, the
// empty second batch of "One" hides the missing batches of "Two".
const ValidateCase kValidate[] = {
    {"Valid",
     {Level("One", {Batch(1)}), Level("Two", {Batch(3)})},
     true,
     "Level list is valid!",
     platform::LogLevel::Info},
    {"EmptyBatchList",
     {Level("One", {Batch(1)}), Level("Two", {}), Level("Three", {Batch(0)})},
     false,
     "Level: Two has empty batch list!",
     platform::LogLevel::Error},
    {"EmptyTargetList",
     {Level("One", {Batch(1), Batch(0)}), Level("Two", {})},
     false,
     "Level: One has empty target list!",
     platform::LogLevel::Error},
};

// The case name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Lists, LevelListValidateTest, testing::ValuesIn(kValidate),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterListTest, WritesWordsAsJsonArray) {
    LetterList list;
    // The quotes inside the second word must come out escaped, or the array would not parse.
    list.words = {"GEM", "SPIN \"X\""};
    EXPECT_EQ(list.SerializeJSON(), R"(["GEM","SPIN \"X\""])");
    EXPECT_EQ(list.outputJson, R"(["GEM","SPIN \"X\""])");
}

TEST(SkinBasicPriceSettingsTest, AuthoredPricesReadBackFromTheRecord) {
    game::EndlessLevelConfigsData data;
    platform::Log::StartCapture();
    data.SetSkinBasicPriceSettings({100, 250.5f});
    EXPECT_TRUE(platform::Log::CapturedContains(
        "Skin Basic Price Data injected to Framework Settings.", platform::LogLevel::Info));
    platform::Log::StopCapture();
    ASSERT_TRUE(data.skinBasicPriceSettings);
    // Compares parsed values rather than text, so 100 and 100.0 count as equal; 250.5 is exact as
    // a float and survives the round trip.
    EXPECT_EQ(platform::Json::Parse(*data.skinBasicPriceSettings).value,
              nlohmann::json::parse(R"({"prices": [100, 250.5]})"));
    EXPECT_EQ(data.SkinBasicPriceSettings(), (std::vector<float>{100, 250.5f}));
}

}  // namespace
}  // namespace devtools

/*
 * Feeds JSON texts to a setup with a known pool and fallback and compares the level ids that would
 * be played, along with the messages logged on the way. A separate test checks how a level set
 * treats duplicate, unnamed and null entries.
 */
#include "game/gameplay/levels/level_setup.h"

#include <gtest/gtest.h>

#include "game/gameplay/levels/scene_level.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

// Adds the ids unchecked, so duplicates and empty ids reach the set just as a test lists them.
std::shared_ptr<LevelSet> SetOf(const char* id, std::vector<const char*> levelIds) {
    auto set = std::make_shared<LevelSet>();
    set->id = id;
    for (const char* levelId : levelIds) {
        auto level = std::make_shared<SceneLevel>();
        level->id = levelId;
        set->AddLevel(level);
    }
    return set;
}

struct SetupCase {
    const char* name;
    const char* json;
    bool forcePool;
    std::vector<std::string> played;
    // Each entry must be found in the error log, and a case may list several, such as the codec's
    // detail and the general message after it.
    std::vector<std::string> errors;
    const char* warning;  // may be empty
};

class LevelSetupTest : public platform::testing::WorldTest,
                       public ::testing::WithParamInterface<SetupCase> {};

TEST_P(LevelSetupTest, TheGeneratedSetElseTheFallbackElseThePool) {
    const SetupCase& c = GetParam();
    LevelSetup setup;
    setup.poolSet = SetOf("pool", {"a", "b", "c"});
    // Only c is in the fallback, so a played list of just c shows that the fallback was chosen:
    // the pool would give a, b, c.
    setup.fallbackSet = SetOf("fallback", {"c"});
    setup.SetLevelSetupJson(c.json);
    // Written in every case, also when false, so the outcome does not depend on a value stored
    // earlier.
    LevelSetup::SetForcePoolSet(c.forcePool);

    std::vector<std::string> played;
    // Set returns a temporary pointer, but the setup still owns the set, so the list stays valid
    // throughout the loop.
    for (const auto& level : setup.Set()->Levels())
        played.push_back(level->ID());
    EXPECT_EQ(played, c.played);
    for (const std::string& error : c.errors)
        EXPECT_TRUE(tw.LogContains(error, platform::LogLevel::Error)) << error;
    if (c.errors.empty()) {
        EXPECT_FALSE(tw.LogContains("", platform::LogLevel::Error));
    }
    // An empty text skips the check; it does not claim that no warning was logged.
    if (*c.warning) {
        EXPECT_TRUE(tw.LogContains(c.warning, platform::LogLevel::Warning)) << c.warning;
    }
}

constexpr const char* kNotALevelSet =
    "Specified string is not a valid JSON string that defines a level set. Stopping...";

// Input that is no level list logs errors and falls back, while a valid list without known ids
// only warns and falls back. The last case has a usable list, so playing a, b, c proves that the
// switch comes first.
INSTANTIATE_TEST_SUITE_P(
    Setups, LevelSetupTest,
    ::testing::Values(
        SetupCase{"RepeatsAndUnknownIdsAreSkipped",
                  R"([{"id":"b"},{"id":"a"},{"id":"b"},{"id":"x"}])",
                  false,
                  {"b", "a"},
                  {},
                  ""},
        SetupCase{
            "NotAnArrayOfObjects", R"([1, 2])", false, {"c"}, {"levels[0]", kNotALevelSet}, ""},
        SetupCase{"AnObject", R"({"id":"a"})", false, {"c"}, {"levels", kNotALevelSet}, ""},
        SetupCase{"Malformed", R"([{"id":)", false, {"c"}, {"JSON", kNotALevelSet}, ""},
        SetupCase{"EmptyList",
                  "[]",
                  false,
                  {"c"},
                  {"Deserialized level set is null or empty! Stopping..."},
                  ""},
        SetupCase{"NoKnownIds",
                  R"([{"id":"x"}])",
                  false,
                  {"c"},
                  {},
                  "There are no levels with IDs that matches the JSON definition! Stopping..."},
        SetupCase{"TheDefaultSetupNamesNoList", "default", false, {"c"}, {}, ""},
        SetupCase{"NoJson", "", false, {"c"}, {}, "JSON to use is null or empty! Stopping..."},
        SetupCase{"DebugSwitchPlaysThePool",
                  R"([{"id":"b"},{"id":"a"}])",
                  true,
                  {"a", "b", "c"},
                  {},
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSetTest, TheFirstLevelOfAnIdWinsAndEmptyEntriesAreSkipped) {
    platform::testing::TestWorld tw;
    auto set = SetOf("s", {"a", "b", "a", ""});
    set->AddLevel(nullptr);
    // Read before SerializeLevelSet, which clears the dictionary this reference points to.
    const auto& dictionary = set->LevelDictionary();
    // Of a, b, a, an empty id and a null entry, only the first a and b get a key.
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.at("a"), set->Levels()[0]);
    // Serializing is less strict than the dictionary: the null entry and the second a go, but the
    // level with the empty id stays, which makes three entries.
    EXPECT_EQ(set->SerializeLevelSet(), R"([{"id":"a"},{"id":"b"},{"id":""}])");
    EXPECT_TRUE(tw.LogContains("Levels list includes null elements. Will remove null values!"));
    EXPECT_TRUE(tw.LogContains("There are more than one level with id:a. Will remove duplicates!"));
}

}  // namespace
}  // namespace game

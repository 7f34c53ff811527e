/*
 * Checks the reading of achievement sets through the settings, once with the asset the game ships
 * and once with a small one written to a temporary directory. The second test redirects the
 * resource lookup before it asks for the settings, and the fixture's destructor takes the
 * redirection back.
 */
#include "game/meta/achievements/achievement_section.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/foundation/config/kesto_settings.h"
#include "game/foundation/services/kesto.h"
#include "platform/storage/resources.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class AchievementSectionTest : public platform::testing::WorldTest {
  protected:
    // Clears the override even when a test stops early on a failed ASSERT.
    ~AchievementSectionTest() override { platform::Resources::SetDirectoryOverride({}); }
    platform::testing::TempDir assets;
};

TEST_F(AchievementSectionTest, TheShippedAssetHasAFirstSetWithAchievements) {
    const auto& sets = Kesto::Settings()->Section<AchievementSection>().achievementSets;
    ASSERT_FALSE(sets.empty());
    EXPECT_FALSE(sets[0]->achievements.empty());
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Error));
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Warning));
}

TEST_F(AchievementSectionTest, AnUnknownKindIsLeftOutWithAWarningAndAbsentFieldsTakeTheDefaults) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(assets.File("KestoSettings.json")) << R"({"achievementSets": [{"achievements": [
        {"$type": "OpenChestCount", "key": "chest", "target": 4},
        {"$type": "NoSuchKind", "key": "odd"}]}]})";
    platform::Resources::SetDirectoryOverride(assets.path());
    const auto& sets = Kesto::Settings()->Section<AchievementSection>().achievementSets;
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0]->achievements.size(), 1u) << "the unknown kind is left out";
    EXPECT_EQ(sets[0]->achievements[0]->Kind(), AchievementKind::OpenChestCount);
    EXPECT_EQ(sets[0]->achievements[0]->currencyKey, "Gold") << "coded default";
    EXPECT_TRUE(tw.LogContains("NoSuchKind", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace game

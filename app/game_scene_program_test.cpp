// The game scene of a fresh install: its run services start on the shipped configuration.
#include <gtest/gtest.h>

#include <string>

#include "app/program_testing.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

TEST(GameSceneProgramTest, AFreshInstallReachesTheHomeMenuOnTheShippedConfiguration) {
    platform::testing::TempDir dir;
    std::string log = dir.File("run.log");
    ASSERT_EQ(
        RunProgram({"--headless", "--frames", "300", "--data-dir", dir.path(), "--log-file", log}),
        0);
    std::string text = ReadFile(log);
    EXPECT_EQ(text.find("doesn't contain"), std::string::npos) << text;
    EXPECT_EQ(text.find("[warning] EndlessLevelConfigsData"), std::string::npos) << text;
    EXPECT_NE(text.find("Current level set id: pool"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "GameService: showing HomeMenu"), 1u) << text;
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    // The home screen's mode switch decided the mode: level mode for a new player.
    std::string prefs = ReadFile(dir.File("prefs.json"));
    EXPECT_NE(prefs.find("\"IsEndlessKey\": 0"), std::string::npos) << prefs;
}

}  // namespace
}  // namespace app

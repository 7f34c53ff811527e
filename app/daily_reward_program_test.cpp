// The whole program for a player whose level has unlocked the daily reward: the home
// screen's popup sequence offers the first gift at once.
#include <gtest/gtest.h>

#include <string>

#include "app/program_testing.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/pixel_image.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

TEST(DailyRewardProgramTest, TheHomeScreenOffersTheFirstGiftOnceTheFeatureIsUnlocked) {
    platform::testing::TempDir dir;
    {
        platform::testing::TestWorld::Options options;
        options.dataPath = dir.path();
        platform::testing::TestWorld writer(options);
        platform::Preferences::SetInt("Kesto.LevelService.CurrentLevelNumber", 5);
        ASSERT_TRUE(platform::Preferences::Save());
    }
    std::string log = dir.File("run.log");
    std::string shot = dir.File("shot.png");
    ASSERT_EQ(RunProgram({"--headless", "--frames", "600", "--data-dir", dir.path(), "--log-file",
                          log, "--screenshot", shot}),
              0);
    std::string text = ReadFile(log);
    EXPECT_NE(text.find("GameService: showing HomeMenu"), std::string::npos) << text;
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;

    std::string error;
    auto image = platform::PixelImage::LoadPng(shot, &error);
    ASSERT_TRUE(image) << error;
    // The daily popup's plain and rewarded claim buttons over the home screen.
    EXPECT_TRUE(Near(AtDesign(*image, -225 - 150, -600 + 8), game::ui_palette::kPlay, 30));
    EXPECT_TRUE(Near(AtDesign(*image, 225 + 150, -600 + 8), game::ui_palette::kWarm, 30));
}

}  // namespace
}  // namespace app

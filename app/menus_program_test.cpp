// The whole program with a scripted tap on play: from the home menu to the in-run menu,
// the run started and reported.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/program_testing.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

TEST(MenusProgramTest, ATapOnPlayGoesFromTheHomeMenuToTheRun) {
    platform::testing::TempDir dir;
    std::string log = dir.File("run.log");
    std::string shot = dir.File("shot.png");
    std::string taps = dir.File("taps.txt");
    // Design coordinates from the bottom left: the play button's middle.
    std::ofstream(taps) << "380 540 760\n";
    ASSERT_EQ(RunProgram({"--headless", "--frames", "480", "--data-dir", dir.path(), "--log-file",
                          log, "--taps", taps, "--screenshot", shot}),
              0);

    std::string text = ReadFile(log);
    std::size_t home = text.find("GameService: showing HomeMenu");
    ASSERT_NE(home, std::string::npos) << text;
    EXPECT_NE(text.find("Button clicked", home), std::string::npos);
    EXPECT_NE(text.find("GameService: showing GamePlayMenu", home), std::string::npos);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    std::string events = ReadFile(dir.path() + "/analytics/events.jsonl");
    EXPECT_NE(events.find("\"event\":\"custom_level_start\""), std::string::npos) << events;

    std::string error;
    auto image = platform::PixelImage::LoadPng(shot, &error);
    ASSERT_TRUE(image) << error;
    // The in-run menu's pause button is up; the home menu's play button has gone.
    EXPECT_TRUE(Near(AtDesign(*image, -430 + 40, 700 + 8), game::ui_palette::kAction, 14));
    EXPECT_FALSE(Near(AtDesign(*image, -300, -192), game::ui_palette::kPlay, 40));
}

}  // namespace
}  // namespace app

// The whole program through one run's end: scripted taps play a level to its win, the
// level-end screen comes up, a tap collects its gems into the piggy bank, and the game
// scene reloads to the home menu with the gems stored.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/program_testing.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

TEST(LevelEndProgramTest, AWonRunEndsOnTheLevelEndScreenAndItsGemsReachThePiggyBank) {
    platform::testing::TempDir dir;
    // God mode: the blind taps below never fail the run, so it goes on to its finish.
    platform::testing::WriteFileText(
        dir.File("prefs.json"),
        R"({"floats":{},"ints":{"Kesto.DataService.IsGodMode":1},"strings":{}})");
    std::string taps = dir.File("taps.txt");
    {
        std::ofstream out(taps);
        out << "380 540 760\n";  // the play button
        // A tap every fourth frame low in the middle: the run's taps, then on the level-end
        // screen its collect button; none after, so the home menu stays.
        for (int frame = 420; frame < 1700; frame += 4)
            out << frame << " 540 300\n";
    }
    std::string log = dir.File("run.log");
    std::string shot = dir.File("shot.png");
    ASSERT_EQ(RunProgram({"--headless", "--frames", "2300", "--data-dir", dir.path(), "--log-file",
                          log, "--taps", taps, "--screenshot", shot}),
              0);

    std::string text = ReadFile(log);
    std::size_t end = text.find("GameService: showing GameFailMenu");
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(Count(text, "GameService: showing GameFailMenu"), 1u);
    std::size_t home = text.find("GameService: showing HomeMenu", end);
    EXPECT_NE(home, std::string::npos) << "the reload leads back home";
    EXPECT_EQ(Count(text, "GameService: showing HomeMenu"), 2u);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;

    nlohmann::json prefs = nlohmann::json::parse(ReadFile(dir.File("prefs.json")), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    ASSERT_TRUE(prefs["floats"].contains("PiggyBank_CurrentGemCount")) << prefs.dump();
    EXPECT_FLOAT_EQ(prefs["floats"]["PiggyBank_CurrentGemCount"].get<float>(), 10)
        << "the level's gems went into the piggy bank";
    EXPECT_EQ(prefs["ints"].value("Kesto.LevelService.CurrentLevelNumber", 0), 1)
        << "the won level moved the player on";

    std::string error;
    auto image = platform::PixelImage::LoadPng(shot, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_TRUE(Near(AtDesign(*image, -240, -150), game::ui_palette::kPlay, 40))
        << "the home menu's play button is up again";
}

}  // namespace
}  // namespace app

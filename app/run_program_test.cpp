// Runs the kesto program headless twice on fresh data folders with the same taps file:
// a fixed-step run is reproducible, so both store the same scores and counters.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/program_testing.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

// One run on a fresh folder: god mode on (so the misses of a blind taps file never end
// the run), the first tap starts play, then a tap every fourth frame.
struct RunResult {
    nlohmann::json ints;
    std::string save;
};

RunResult PlayOnce(const std::string& tapsFile) {
    platform::testing::TempDir dir;
    platform::testing::WriteFileText(
        dir.File("prefs.json"),
        R"({"floats":{},"ints":{"Kesto.DataService.IsGodMode":1},"strings":{}})");
    EXPECT_EQ(RunProgram(
                  {"--headless", "--frames", "1500", "--data-dir", dir.path(), "--taps", tapsFile}),
              0);
    RunResult result;
    nlohmann::json prefs = nlohmann::json::parse(ReadFile(dir.File("prefs.json")), nullptr, false);
    EXPECT_TRUE(prefs.is_object());
    if (prefs.is_object())
        result.ints = prefs["ints"];
    // The daily best's window starts at the wall clock's time: the one value a run
    // cannot repeat.
    result.ints.erase("Kesto.DataService.DailyBestTimeStamp");
    result.save = ReadFile(dir.File("Save.dat"));
    return result;
}

TEST(RunProgramTest, TheSameTapsGiveTheSameScoresAndCountersOnEveryRun) {
    platform::testing::TempDir taps;
    std::string file = taps.File("taps.txt");
    {
        std::ofstream out(file);
        out << "240 540 300\n";
        for (int frame = 300; frame < 1480; frame += 4)
            out << frame << " 540 300\n";
    }
    RunResult first = PlayOnce(file);
    RunResult second = PlayOnce(file);
    ASSERT_TRUE(first.ints.contains("Kesto.DataService.BestScore")) << first.ints.dump();
    EXPECT_GT(first.ints["Kesto.DataService.BestScore"].get<int>(), 10) << "the run scored";
    EXPECT_EQ(first.ints, second.ints);
    EXPECT_FALSE(first.save.empty()) << "the cleared targets were counted";
    EXPECT_EQ(first.save, second.save);
}

}  // namespace
}  // namespace app

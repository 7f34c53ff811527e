// Runs the kesto program itself, as a person or a script would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/program_testing.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

TEST(ProgramTest, HeadlessRunForAFixedNumberOfFramesExitsZero) {
    platform::testing::TempDir dir;
    std::string log = dir.File("run.log");
    int rc = WaitExit(
        Spawn({"--headless", "--frames", "120", "--data-dir", dir.path(), "--log-file", log}));
    EXPECT_EQ(rc, 0);
}

TEST(ProgramTest, BadOptionExitsNonZero) {
    // The text many fails the number check, so main returns 2 before Run and no data folder is
    // needed.
    EXPECT_EQ(WaitExit(Spawn({"--frames", "many"})), 2);
}

TEST(ProgramTest, TerminationSignalQuitsCleanly) {
    platform::testing::TempDir dir;
    std::string log = dir.File("run.log");
    // Without --frames the count stays at -1, so the run has no frame limit and the signal has to
    // end it.
    pid_t pid = Spawn({"--headless", "--data-dir", dir.path(), "--log-file", log});
    // Gives the child time to install its handlers; a SIGTERM before that would kill it, and
    // WaitExit would return 128 + 15 = 143.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0);
    EXPECT_NE(ReadFile(log).find("Quit on signal"), std::string::npos);
}

}  // namespace
}  // namespace app

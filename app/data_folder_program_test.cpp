// Runs the kesto program against its data folder as a careless user or a second copy of
// it would: the folder is held by one program at a time, made for the user alone, and
// every input that cannot work is refused with one clear message.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program_testing.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace app::run;

// Waits (bounded) until the file is there.
bool WaitForFile(const std::string& path) {
    for (int i = 0; i < 200; ++i) {
        if (fs::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(DataFolderProgramTest, ASecondProgramOnTheSameFolderIsRefusedAndTheFirstGoesOn) {
    platform::testing::TempDir dir;
    const std::string data = dir.File("data");
    const std::string firstLog = dir.File("first.log");
    const std::string secondLog = dir.File("second.log");
    pid_t first = Spawn({"--headless", "--data-dir", data, "--log-file", firstLog});
    // Its preferences are written once its start-up ran, well after it took the folder.
    ASSERT_TRUE(WaitForFile(data + "/prefs.json")) << "the first program did not start";

    EXPECT_EQ(
        RunProgram({"--headless", "--frames", "30", "--data-dir", data, "--log-file", secondLog}),
        2);
    const std::string said = ReadFile(secondLog);
    EXPECT_NE(said.find("The data folder " + data + " is in use by another kesto"),
              std::string::npos)
        << said;

    kill(first, SIGTERM);
    EXPECT_EQ(WaitExit(first), 0);
    EXPECT_EQ(RunProgram({"--headless", "--frames", "30", "--data-dir", data}), 0)
        << "free again once the first has quit";
}

TEST(DataFolderProgramTest, AQuitAskedForBeforeTheProgramCouldHandleItIsANormalQuit) {
    platform::testing::TempDir dir;
    const std::string log = dir.File("run.log");
    pid_t pid =
        Spawn({"--headless", "--frames", "600", "--data-dir", dir.File("data"), "--log-file", log},
              /*quitBlocked=*/true);
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0);
    EXPECT_NE(ReadFile(log).find("Quit on signal"), std::string::npos);
}

TEST(DataFolderProgramTest, TheDataFolderAndItsFilesAreTheUsersAlone) {
    platform::testing::TempDir dir;
    const std::string data = dir.File("nested/data");
    ASSERT_EQ(RunProgram({"--headless", "--frames", "120", "--data-dir", data}), 0);
    int files = 0;
    auto modeOf = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    };
    EXPECT_EQ(modeOf(data) & 077, 0u) << std::oct << modeOf(data);
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        ++files;
        EXPECT_EQ(modeOf(e.path()) & 077, 0u) << e.path() << " " << std::oct << modeOf(e.path());
    }
    EXPECT_GT(files, 1);
}

TEST(DataFolderProgramTest, InputsThatCannotWorkAreRefusedWithOneClearMessage) {
    platform::testing::TempDir dir;
    fs::create_directories(dir.File("folder"));
    std::ofstream(dir.File("file")) << "not a folder";
    struct {
        const char* name;
        std::vector<std::string> args;
        const char* said;  // in the log, or empty when the option is refused before it
    } cases[] = {
        {"taps file that is a folder", {"--taps", dir.File("folder")}, "a folder, not a file"},
        {"SDK script that is a folder",
         {"--sdk-script", dir.File("folder")},
         "is a folder, not a file"},
        {"empty data folder name", {"--data-dir", ""}, ""},
        {"data folder that is a file", {"--data-dir", dir.File("file")}, "data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string log = dir.File("run.log");
        fs::remove(log);
        std::vector<std::string> args = {"--headless", "--frames", "30", "--log-file", log};
        if (c.args[0] != "--data-dir") {
            args.push_back("--data-dir");
            args.push_back(dir.File("data"));
        }
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(RunProgram(args), 2);
        if (*c.said) {
            const std::string said = ReadFile(log);
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
    }
}

// Root writes into any folder, so the refusal can only be seen as another user.
TEST(DataFolderProgramTest, AReadOnlyDataFolderIsRefusedByName) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    platform::testing::TempDir dir;
    const std::string data = dir.File("data");
    fs::create_directories(data);
    ::chmod(data.c_str(), 0500);
    const std::string log = dir.File("run.log");
    const int rc =
        RunProgram({"--headless", "--frames", "30", "--data-dir", data, "--log-file", log});
    ::chmod(data.c_str(), 0700);
    EXPECT_EQ(rc, 2);
    EXPECT_NE(ReadFile(log).find("The data folder " + data + " cannot be written"),
              std::string::npos);
}

}  // namespace
}  // namespace app

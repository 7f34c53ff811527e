// Runs the kesto program itself, as a person or a script would.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/test_world.h"

namespace app {
namespace {

pid_t Spawn(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        std::string program = KESTO_PROGRAM;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

int WaitExit(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 600; ++i) {  // at most 60 s
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ProgramTest, HeadlessRunForAFixedNumberOfFramesExitsZero) {
    platform::testing::TempDir dir;
    std::string log = dir.File("run.log");
    int rc = WaitExit(Spawn({"--headless", "--frames", "120", "--data-dir", dir.path(),
                             "--log-file", log}));
    EXPECT_EQ(rc, 0);
}

TEST(ProgramTest, BadOptionExitsNonZero) {
    EXPECT_EQ(WaitExit(Spawn({"--frames", "many"})), 2);
}

TEST(ProgramTest, TerminationSignalQuitsCleanly) {
    platform::testing::TempDir dir;
    std::string log = dir.File("run.log");
    pid_t pid = Spawn({"--headless", "--data-dir", dir.path(), "--log-file", log});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0);
    EXPECT_NE(ReadFile(log).find("Quit on signal"), std::string::npos);
}

}  // namespace
}  // namespace app

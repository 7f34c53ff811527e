// Helpers of the tests that run the kesto program itself (KESTO_PROGRAM names it): start
// it headless in a child process, wait for its exit code, read what it left behind.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"

namespace app::run {

// Starts the program with these arguments and the dummy video and audio drivers. With
// quitBlocked the program starts with SIGINT and SIGTERM blocked, so a signal sent at
// once waits, pending, for the program to take it.
inline pid_t Spawn(const std::vector<std::string>& args, bool quitBlocked = false) {
    sigset_t quit, before;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    if (quitBlocked)
        sigprocmask(SIG_BLOCK, &quit, &before);
    pid_t pid = fork();
    if (pid != 0 && quitBlocked)
        sigprocmask(SIG_SETMASK, &before, nullptr);
    if (pid == 0) {
        std::string program = KESTO_PROGRAM;
        std::vector<std::string> copy = args;
        std::vector<char*> argv{program.data()};
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// The exit code (128 + the signal when killed); after 60 s the child is killed and -1
// returned, so a hung program fails its test instead of holding the suite.
inline int WaitExit(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 600; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

inline int RunProgram(const std::vector<std::string>& args) {
    return WaitExit(Spawn(args));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Colours within this distance of each other, alpha ignored.
inline bool Near(platform::Color32 a, platform::Color32 b, int tolerance) {
    return platform::Color32::Distance(platform::Color32(a.r, a.g, a.b),
                                       platform::Color32(b.r, b.g, b.b)) <= tolerance;
}

// The design layout is the screen headless (1080 x 1920): design (x, y) from the centre
// is screen (540 + x, 960 + y), bottom-left origin.
inline platform::Color32 AtDesign(const platform::PixelImage& image, float x, float y) {
    return image.PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
}

// How often `what` stands in `text`, overlapping runs included.
inline std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

}  // namespace app::run

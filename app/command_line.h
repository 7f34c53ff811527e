// The options of the kesto program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    int frames = -1;   // quit after this many frames; -1 runs until the window closes
    int fixedFps = 0;  // 0: real-time steps (60 when headless)
    std::string dataDir;
    std::string screenshot;
    std::string logFile;
    std::string tapsFile;
    std::string sdkScript;
    std::string deepLink;
    // The shared random generator's seed; unset: fixed in a fixed-step run, else from the
    // clock.
    std::optional<int> seed;
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

const char* UsageText();

}  // namespace app

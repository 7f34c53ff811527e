// Entry point of the kesto-tools program.
#include <iostream>
#include <string>
#include <vector>

#include "devtools/cli/kesto_tools.h"
#include "platform/core/log.h"

int main(int argc, char** argv) {
    platform::Log::SetConsoleEnabled(false);
    // argv[0] holds the program name, so the arguments start after it; Run's return value becomes
    // the exit status.
    std::vector<std::string> args(argv + 1, argv + argc);
    return devtools::KestoTools::Run(args, std::cout, std::cerr);
}

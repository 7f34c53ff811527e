// The kesto program: the game window, or a headless run for tests and scripts.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/runner.h"
#include "platform/core/log.h"

int main(int argc, char** argv) {
    // Comes before parsing and start-up, so a signal arriving during either already meets the
    // handlers.
    app::InstallSignalHandlers();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "kesto: %s\n%s", error.c_str(), app::UsageText());
        // Exit code 2 marks refused arguments, with the usage on stderr; requested help goes to
        // stdout and exits 0.
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    try {
        return app::Run(*options);
    } catch (const std::exception& e) {
        // Ends an escaped standard exception as a logged error and exit code 1.
        platform::Log::Error(std::string("Unhandled failure: ") + e.what());
        return 1;
    }
}

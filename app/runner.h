// Runs the game: makes the world from the command line, loads scene 0 and drives the
// frame loop until the frame limit, a quit request, a closed window or a signal.
#pragma once

#include <functional>
#include <vector>

#include "app/command_line.h"
#include "platform/core/scene_manager.h"

namespace platform {
class World;
}

namespace app {

// The scenes of the build, index 0 first.
std::vector<platform::SceneDef> BuildSceneList();

// SIGINT and SIGTERM from here on end the frame loop for a normal quit (exit 0); the
// first thing the program does.
void InstallSignalHandlers();

// Returns the process exit code.
int Run(const CommandLine& options);

}  // namespace app

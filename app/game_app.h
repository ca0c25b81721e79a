#pragma once
// One run of the game: services, the scene, the frame loop (headless or windowed), scripted input,
// trace and screenshots. Returns the process exit code: 0, 1 for a failure while running, 2 for
// bad input (command line, input script, scene data, device profile).
#include "app/command_line.h"

namespace app {

int RunGame(const Options& options);

}  // namespace app

#pragma once
// One run of the game: services, the scene, the frame loop (headless or windowed), scripted input,
// trace and screenshots. Returns the process exit code: 0, 1 for a failure while running, 2 for
// bad input (command line, input script, scene data, device profile).
#include "app/command_line.h"

namespace app {

/// SIGINT, SIGTERM, SIGHUP and SIGQUIT end the run like the window's close button (prefs saved,
/// trace closed, `run_end` reason "quit"); a SIGHUP that the parent ignores (nohup) stays ignored.
/// Called first thing in main, so a signal during start-up is not a kill.
void InstallStopSignals();

int RunGame(const Options& options);

}  // namespace app

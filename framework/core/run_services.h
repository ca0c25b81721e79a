#pragma once
// The platform services of the run, for the framework's class-level operations (the local clock,
// quitting, opening addresses, the network state). The app installs them before the scene loads
// and tests install their own. Temporary: it goes once the runtime owns the run's services.
#include "engine/platform/date_time.h"

namespace engine {
class PlatformServices;
class WebClient;
}

namespace framework::RunServices {

/// Null uninstalls.
void Install(engine::PlatformServices* platform);
/// Null when nothing is installed.
engine::PlatformServices* Platform();
/// The run's web client (polled by the frame loop); null uninstalls.
void InstallWeb(engine::WebClient* web);
/// Null when nothing is installed.
engine::WebClient* Web();
/// The run's local clock, or the machine's local time when nothing is installed.
engine::DateTime LocalNow();

}  // namespace framework::RunServices

#pragma once
// The platform services of the run, for the framework's class-level operations (the local clock,
// quitting, opening addresses, the network state). The app installs them before the scene loads
// and tests install their own. Temporary: it goes once the runtime owns the run's services.
#include <functional>
#include <string>
#include <string_view>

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
/// False when nothing is installed.
bool InternetReachable();
/// Hands the address to the system; false when refused or nothing is installed.
bool OpenUrl(std::string_view url);
/// Asks the platform to end the application.
void Quit();
/// The application's product name; "the game" when nothing is installed.
std::string ProductName();
/// Where the device back key is read (the app's input); none reads as never pressed.
void SetBackKeySource(std::function<bool()> wentDownThisFrame);
/// The back key went down in this frame.
bool BackKeyDown();

}  // namespace framework::RunServices

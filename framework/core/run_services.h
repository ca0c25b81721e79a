#pragma once
// The framework's class-level way to the current run's platform services and web client (systems
// of its runtime, made by engine/setup/run.h): the local clock, quitting, opening addresses, the
// network state, the back key. It owns nothing; every call forwards to Runtime::Current(), and
// with no run (or a run without them) answers as documented below.
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace engine {
class PlatformServices;
class WebClient;
}

namespace framework::RunServices {

/// The current run's platform services, or null.
engine::PlatformServices* Platform();
/// The current run's web client (polled by its frame loop), or null.
engine::WebClient* Web();
/// The run's local clock, or the machine's local time without a run.
engine::DateTime LocalNow();
/// False without a run.
bool InternetReachable();
/// Hands the address to the system; false when refused or without a run.
bool OpenUrl(std::string_view url);
/// Asks the platform to end the application.
void Quit();
/// The application's product name; "the game" without a run.
std::string ProductName();
/// The back key went down in this frame; never without a run.
bool BackKeyDown();

}  // namespace framework::RunServices

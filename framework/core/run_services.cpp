/*
 * Each function asks Runtime::Current() for the present run and passes the request to one of its
 * systems; nothing is cached, so no pointer from an ended run is kept here. Platform() is the
 * shared entry for the clock, network, addresses, quitting, back key and product name, and each
 * caller handles a null result with its own fallback.
 */
#include "framework/core/run_services.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform_services.h"
#include "engine/web/web_client.h"

namespace framework::RunServices {

engine::PlatformServices* Platform() {
  const engine::Runtime* run = engine::Runtime::Current();
  return run ? run->System<engine::PlatformServices>() : nullptr;
}

engine::WebClient* Web() {
  const engine::Runtime* run = engine::Runtime::Current();
  return run ? run->System<engine::WebClient>() : nullptr;
}

engine::DateTime LocalNow() {
  const engine::PlatformServices* platform = Platform();
  return platform ? platform->clock.Now() : engine::LocalClock::MachineNow();
}

// The null test comes first, so without platform services the network is not asked and the answer
// is false.
bool InternetReachable() {
  const engine::PlatformServices* platform = Platform();
  return platform && platform->network.InternetReachable();
}

bool OpenUrl(std::string_view url) {
  engine::PlatformServices* platform = Platform();
  if (!platform) {
    engine::Log::Warn("no platform services: {} is not opened", url);
    return false;
  }
  return platform->urls.Open(url);
}

void Quit() {
  if (engine::PlatformServices* platform = Platform())
    platform->application.Quit();
  else
    engine::Log::Warn("no platform services: the quit request is dropped");
}

bool BackKeyDown() {
  const engine::PlatformServices* platform = Platform();
  return platform && platform->backKey.DownThisFrame();
}

std::string ProductName() {
  const engine::PlatformServices* platform = Platform();
  return platform ? platform->application.ProductName() : std::string("the game");
}

}  // namespace framework::RunServices

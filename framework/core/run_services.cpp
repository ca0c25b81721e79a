#include "framework/core/run_services.h"

#include "engine/core/log.h"
#include "engine/platform/platform_services.h"

namespace framework::RunServices {

namespace {
engine::PlatformServices* gPlatform = nullptr;
engine::WebClient* gWeb = nullptr;
std::function<bool()> gBackKey;
}  // namespace

void Install(engine::PlatformServices* platform) { gPlatform = platform; }

engine::PlatformServices* Platform() { return gPlatform; }

void InstallWeb(engine::WebClient* web) { gWeb = web; }

engine::WebClient* Web() { return gWeb; }

engine::DateTime LocalNow() { return gPlatform ? gPlatform->clock.Now() : engine::LocalClock::MachineNow(); }

bool InternetReachable() { return gPlatform && gPlatform->network.InternetReachable(); }

bool OpenUrl(std::string_view url) {
  if (!gPlatform) {
    engine::Log::Warn("no platform services: {} is not opened", url);
    return false;
  }
  return gPlatform->urls.Open(url);
}

void Quit() {
  if (gPlatform)
    gPlatform->application.Quit();
  else
    engine::Log::Warn("no platform services: the quit request is dropped");
}

void SetBackKeySource(std::function<bool()> wentDownThisFrame) { gBackKey = std::move(wentDownThisFrame); }

bool BackKeyDown() { return gBackKey && gBackKey(); }

std::string ProductName() { return gPlatform ? gPlatform->application.ProductName() : std::string("the game"); }

}  // namespace framework::RunServices

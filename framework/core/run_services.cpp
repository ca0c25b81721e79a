#include "framework/core/run_services.h"

#include "engine/platform/platform_services.h"

namespace framework::RunServices {

namespace {
engine::PlatformServices* gPlatform = nullptr;
engine::WebClient* gWeb = nullptr;
}

void Install(engine::PlatformServices* platform) { gPlatform = platform; }

engine::PlatformServices* Platform() { return gPlatform; }

void InstallWeb(engine::WebClient* web) { gWeb = web; }

engine::WebClient* Web() { return gWeb; }

engine::DateTime LocalNow() { return gPlatform ? gPlatform->clock.Now() : engine::LocalClock::MachineNow(); }

}  // namespace framework::RunServices

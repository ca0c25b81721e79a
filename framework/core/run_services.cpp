#include "framework/core/run_services.h"

#include "engine/platform/platform_services.h"

namespace framework::RunServices {

namespace {
engine::PlatformServices* gPlatform = nullptr;
}

void Install(engine::PlatformServices* platform) { gPlatform = platform; }

engine::PlatformServices* Platform() { return gPlatform; }

engine::DateTime LocalNow() { return gPlatform ? gPlatform->clock.Now() : engine::LocalClock::MachineNow(); }

}  // namespace framework::RunServices

#include "framework/core/vibration.h"

#include "engine/core/log.h"
#include "engine/platform/platform_services.h"
#include "framework/core/run_services.h"

namespace framework {

void Vibration::Vibrate(int64_t milliseconds) {
  engine::PlatformServices* platform = RunServices::Platform();
  if (!platform) return;
  const engine::Result<engine::BridgeValue> result = platform->bridge.Call("vibrate", {milliseconds});
  if (result.HasError()) engine::Log::Warn("Vibration::Vibrate({}): {}", milliseconds, result.GetError());
}

}  // namespace framework

/*
 * Asks the native plug-in through the platform bridge whether an app is present; a missing
 * platform or a failed call counts as no.
 */
#include "framework/core/ios_install_checker.h"

#include <string>

#include "engine/platform/platform_services.h"
#include "framework/core/run_services.h"

namespace framework {

bool IOSInstallChecker::IsPackageInstalled(std::string_view schemeName) {
  engine::PlatformServices* platform = RunServices::Platform();
  if (!platform) return false;
  const engine::Result<engine::BridgeValue> answer =
      platform->bridge.Call("isVellmarkInstalled", {std::string(schemeName)});
  if (answer.HasError()) return false;
  // Null when the answer holds another type than int64_t.
  const auto* value = std::get_if<int64_t>(&answer.Get());
  return value && *value == 1;
}

}  // namespace framework

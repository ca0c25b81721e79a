#pragma once
// The installed-app test of iOS builds: the native plug-in's isVellmarkInstalled(scheme), which
// answers 1 for an app that handles that address scheme. Android builds ask DeviceManager.
#include <string_view>

#include "engine/core/component.h"

namespace framework {

class IOSInstallChecker final : public engine::Component {
 public:
  /// True exactly when the plug-in answers 1; false without a platform.
  static bool IsPackageInstalled(std::string_view schemeName);
};

}  // namespace framework

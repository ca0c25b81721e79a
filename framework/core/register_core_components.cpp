#include "framework/core/register_core_components.h"

#include "engine/core/component_registry.h"
#include "framework/core/data_manager.h"
#include "framework/core/device_display.h"
#include "framework/core/device_manager.h"
#include "framework/core/ios_install_checker.h"
#include "framework/core/preferences_manager.h"

namespace framework {

void RegisterFrameworkCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<PreferencesManager>("PreferencesManager");
  registry.Register<DataManager>("DataManager");
  registry.Register<DeviceManager>("DeviceManager");
  registry.Register<DeviceDisplay>("DeviceDisplay");
  registry.Register<IOSInstallChecker>("IOSInstallChecker");
}

}  // namespace framework

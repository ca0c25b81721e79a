#include "framework/core/register_core_components.h"

#include "engine/core/registries.h"
#include "framework/core/preferences_manager.h"

namespace framework {

void RegisterFrameworkCoreComponents(const engine::Registries& registries) {
  registries.resets.Add(&PreferencesManager::ResetStatics);
  registries.components.Register<PreferencesManager>("PreferencesManager");
}

}  // namespace framework

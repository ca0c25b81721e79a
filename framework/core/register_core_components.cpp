#include "framework/core/register_core_components.h"

#include "engine/core/component_registry.h"
#include "framework/core/preferences_manager.h"

namespace framework {

void RegisterFrameworkCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<PreferencesManager>("PreferencesManager");
}

}  // namespace framework

#pragma once
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// The data manager, the device manager and its companions with their scene-data fields.
void RegisterFrameworkCoreComponents(engine::ComponentRegistry& registry);

}  // namespace framework

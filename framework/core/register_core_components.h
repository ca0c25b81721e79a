#pragma once
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// The core managers with their scene-data fields.
void RegisterFrameworkCoreComponents(engine::ComponentRegistry& registry);

}  // namespace framework

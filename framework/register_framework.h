#pragma once
// The framework's list for the engine set-up (engine/setup): one line per framework folder, each
// calling that folder's register_* function.
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// Every framework folder's components.
void RegisterFramework(engine::ComponentRegistry& registry);

}  // namespace framework

#pragma once
// The framework's list for the engine set-up (engine/setup): one line per framework folder, each
// calling that folder's register_* function.
namespace engine {
struct Registries;
}

namespace framework {

/// Every framework folder's components, asset loaders and run-end resets.
void RegisterFramework(const engine::Registries& registries);

}  // namespace framework

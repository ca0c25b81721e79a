#pragma once
namespace engine {
struct Registries;
}

namespace framework {

/// The core managers with their scene-data fields, and the reset of their class-wide fields.
void RegisterFrameworkCoreComponents(const engine::Registries& registries);

}  // namespace framework

#pragma once
namespace engine {
struct Registries;
}

namespace framework {

/// The framework's animation components under their scene-data names.
void RegisterAnimationComponents(const engine::Registries& registries);

}  // namespace framework

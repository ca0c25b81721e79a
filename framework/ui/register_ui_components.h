#pragma once
namespace engine {
struct Registries;
}

namespace framework {

/// The framework's UI components by their scene-data names, and the reset of their class-wide
/// fields.
void RegisterUiComponents(const engine::Registries& registries);

}  // namespace framework

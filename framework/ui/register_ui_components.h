#pragma once
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// The framework's UI components by their scene-data names.
void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace framework

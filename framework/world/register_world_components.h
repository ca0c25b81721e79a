#pragma once
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// The framework's world components under their scene-data names.
void RegisterWorldComponents(engine::ComponentRegistry& registry);

}  // namespace framework

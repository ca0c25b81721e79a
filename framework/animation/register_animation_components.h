#pragma once
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// The framework's animation components under their scene-data names.
void RegisterAnimationComponents(engine::ComponentRegistry& registry);

}  // namespace framework

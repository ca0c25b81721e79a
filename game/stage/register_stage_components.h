#pragma once
// Explicit registration of the stage loop's components for scene data; app/ calls it next to the
// engine's and the framework's registrations.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterStageComponents(engine::ComponentRegistry& registry);

}  // namespace game

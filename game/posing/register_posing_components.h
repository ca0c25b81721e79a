#pragma once
// Makes the posing components known to scene data, with their settings.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// IKControl and IKHandleUI (the knob's events and the methods events may call).
void RegisterPosingComponents(engine::ComponentRegistry& registry);

}  // namespace game

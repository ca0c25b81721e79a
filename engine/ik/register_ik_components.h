#pragma once
// Makes the IK components known to scene data, with their settings.

namespace engine {

class ComponentRegistry;

/// ChainSolver and LookAtSolver.
void RegisterIkComponents(ComponentRegistry& registry);

}  // namespace engine

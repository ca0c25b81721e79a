#pragma once
// Scene queries and settings on the current PhysicsSystem, for game code that has no system at
// hand. Without a running system each call warns and finds nothing.
#include "engine/physics/physics_queries.h"

namespace engine::Physics {

/// The current runtime's queries: `Physics::Queries().Raycast(origin, direction)`.
PhysicsQueries Queries();
/// Whether the two layers pass through each other.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

}  // namespace engine::Physics

#pragma once
// Scene queries and settings on the current PhysicsSystem, for game code that has no system at
// hand. Without a running system each call warns and finds nothing.
#include <optional>
#include <vector>

#include "engine/physics/physics_hit.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {

std::optional<PhysicsHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                  LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
/// Nearest first, one hit per collider.
std::vector<PhysicsHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                   LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
std::optional<PhysicsHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = kInfinity,
                                     LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                                  LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
/// Whether the two layers pass through each other.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

}  // namespace engine::Physics

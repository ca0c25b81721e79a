#pragma once
// Scene queries as components see them: colliders and hits, not bodies. One PhysicsSystem's
// queries are `system.Queries()`; the current runtime's are `Physics::Queries()`, which without
// a running system warns at each call (naming it) and finds nothing.
#include <optional>
#include <vector>

#include "engine/physics/physics_hit.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;
class PhysicsSystem;

class PhysicsQueries {
 public:
  /// The queries of `system`; with null every call warns and finds nothing.
  explicit PhysicsQueries(const PhysicsSystem* system) : system_(system) {}

  std::optional<PhysicsHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                    LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Nearest first, one hit per collider.
  std::vector<PhysicsHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                     LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  std::optional<PhysicsHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = kInfinity,
                                       LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                                    LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;

 private:
  /// The system's world, or null after warning that `call` found no system.
  const PhysicsWorld* World(const char* call) const;
  PhysicsHit ToHit(const RaycastHit& hit) const;
  std::vector<Collider*> ToColliders(const std::vector<BodyId>& bodies) const;

  const PhysicsSystem* system_;
};

}  // namespace engine

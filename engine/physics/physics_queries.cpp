/*
 * Runs queries on a PhysicsWorld and translates what it finds, bodies and raw hits, into colliders
 * and rigid bodies. Each query first asks World for the world to search, which is also where a
 * null system is reported; without one the result is an empty optional or vector. Casts then go
 * through ToHit and overlaps through ToColliders.
 */
#include "engine/physics/physics_queries.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace engine {

const PhysicsWorld* PhysicsQueries::World(const char* call) const {
  if (!system_) Log::Warn("Physics::{}: no PhysicsSystem is running", call);
  return system_ ? &system_->World() : nullptr;
}

PhysicsHit PhysicsQueries::ToHit(const RaycastHit& hit) const {
  // The collider comes from the user data stored with its body. When there is none, the hit still
  // carries point, normal and distance, with both pointers null.
  Collider* c = ColliderFromUserData(hit.userData);
  return {.collider = c, .rigidbody = c ? c->AttachedRigidbody() : nullptr, .point = hit.point, .normal = hit.normal,
          .distance = hit.distance};
}

// Uses system_ without a check, so call it only after World returned non-null. Bodies without a
// collider are left out: the result can be shorter than `bodies`.
std::vector<Collider*> PhysicsQueries::ToColliders(const std::vector<BodyId>& bodies) const {
  std::vector<Collider*> out;
  for (BodyId b : bodies)
    if (Collider* c = system_->ColliderOf(b)) out.push_back(c);
  return out;
}

std::optional<PhysicsHit> PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                  QueryTriggers triggers) const {
  const PhysicsWorld* world = World("Raycast");
  // Without a world the result is an empty optional, so a missing system and a ray that hits
  // nothing look alike to the caller.
  const auto hit = world ? world->Raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
  return hit ? std::optional(ToHit(*hit)) : std::nullopt;
}

std::vector<PhysicsHit> PhysicsQueries::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                   LayerMask mask, QueryTriggers triggers) const {
  std::vector<PhysicsHit> out;
  // Hits are converted one by one in the order the world returns them.
  if (const PhysicsWorld* world = World("RaycastAll"))
    for (const RaycastHit& hit : world->RaycastAll(origin, direction, maxDistance, mask, triggers))
      out.push_back(ToHit(hit));
  return out;
}

std::optional<PhysicsHit> PhysicsQueries::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                     float maxDistance, LayerMask mask, QueryTriggers triggers) const {
  const PhysicsWorld* world = World("SphereCast");
  const auto hit = world ? world->SphereCast(origin, radius, direction, maxDistance, mask, triggers) : std::nullopt;
  return hit ? std::optional(ToHit(*hit)) : std::nullopt;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                     QueryTriggers triggers) const {
  const PhysicsWorld* world = World("OverlapSphere");
  return world ? ToColliders(world->OverlapSphere(center, radius, mask, triggers)) : std::vector<Collider*>{};
}

std::vector<Collider*> PhysicsQueries::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                  LayerMask mask, QueryTriggers triggers) const {
  const PhysicsWorld* world = World("OverlapBox");
  return world ? ToColliders(world->OverlapBox(center, halfExtents, rotation, mask, triggers))
               : std::vector<Collider*>{};
}

}  // namespace engine

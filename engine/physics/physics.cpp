#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace engine::Physics {

namespace {
PhysicsSystem* Running(const char* call) {
  Runtime* runtime = Runtime::Current();
  PhysicsSystem* system = runtime ? runtime->System<PhysicsSystem>() : nullptr;
  if (!system) Log::Warn("Physics::{}: no PhysicsSystem is running", call);
  return system;
}
}  // namespace

std::optional<PhysicsHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                  QueryTriggers triggers) {
  PhysicsSystem* s = Running("Raycast");
  return s ? s->Raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<PhysicsHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                   QueryTriggers triggers) {
  PhysicsSystem* s = Running("RaycastAll");
  return s ? s->RaycastAll(origin, direction, maxDistance, mask, triggers) : std::vector<PhysicsHit>{};
}

std::optional<PhysicsHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                     LayerMask mask, QueryTriggers triggers) {
  PhysicsSystem* s = Running("SphereCast");
  return s ? s->SphereCast(origin, radius, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask, QueryTriggers triggers) {
  PhysicsSystem* s = Running("OverlapSphere");
  return s ? s->OverlapSphere(center, radius, mask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                                  QueryTriggers triggers) {
  PhysicsSystem* s = Running("OverlapBox");
  return s ? s->OverlapBox(center, halfExtents, rotation, mask, triggers) : std::vector<Collider*>{};
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsSystem* s = Running("IgnoreLayerCollision");
  if (!s) return;
  CollisionMatrix matrix = s->World().Matrix();
  matrix.SetCollides(layerA, layerB, !ignore);
  s->World().SetCollisionMatrix(matrix);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsSystem* s = Running("GetIgnoreLayerCollision");
  return s && IsValidLayer(layerA) && IsValidLayer(layerB) && !s->World().Matrix().Collides(layerA, layerB);
}

}  // namespace engine::Physics

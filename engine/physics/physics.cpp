/*
 * Reaches the PhysicsSystem of the current Runtime for code that holds no system, looking it up
 * again at each call instead of keeping a pointer.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace engine::Physics {

namespace {
PhysicsSystem* Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->System<PhysicsSystem>() : nullptr;
}

PhysicsSystem* Running(const char* call) {
  PhysicsSystem* system = Current();
  if (!system) Log::Warn("Physics::{}: no PhysicsSystem is running", call);
  return system;
}
}  // namespace

// A null system's queries warn at each call themselves.
PhysicsQueries Queries() { return PhysicsQueries(Current()); }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsSystem* s = Running("IgnoreLayerCollision");
  if (!s) return;
  // Works on a copy and sets it back whole, so the other layer pairs keep their settings.
  CollisionMatrix matrix = s->World().Matrix();
  matrix.SetCollides(layerA, layerB, !ignore);
  s->World().SetCollisionMatrix(matrix);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsSystem* s = Running("GetIgnoreLayerCollision");
  // Layers are checked before Collides gets them; a bad layer or no system reads as false, the
  // same as a pair that collides.
  return s && IsValidLayer(layerA) && IsValidLayer(layerB) && !s->World().Matrix().Collides(layerA, layerB);
}

}  // namespace engine::Physics

#include "engine/physics/detail/world_state.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine::detail {

namespace {

float DragToDamping(float rate) { return 1.0f - std::exp(-std::max(0.0f, rate)); }

btVector3 LockFactors(uint8_t constraints, int firstBit) {
  auto free = [&](int axis) { return (constraints >> (firstBit + axis)) & 1u ? 0.0f : 1.0f; };
  return {free(0), free(1), free(2)};
}

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, about 4 MiB that
// it writes through at once (a tenth of a headless start). A stage touches a few dozen pairs; past
// the pool Bullet allocates from the heap, so a bigger scene only pays a little more per new pair.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

WorldState::WorldState()
    : config(PoolSizes()),
      dispatcher(&config),
      world(&dispatcher, &broadphase, &solver, &config),
      filter(matrix) {
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.setDebugDrawer(&drawer);
  // The library keeps the time to sleep in one global; every world of ours sets the same value.
  gDeactivationTime = kSleepSeconds;
}

WorldState::~WorldState() {
  joints.ForEach([&](JointId, std::unique_ptr<JointRecord>& j) { world.removeConstraint(j->constraint.get()); });
  bodies.ForEach([&](BodyId, std::unique_ptr<BodyRecord>& r) {
    if (r->enabled) world.removeRigidBody(r->body.get());
  });
}

BodyRecord* WorldState::Find(BodyId id, std::string_view call) const {
  auto* slot = bodies.Get(id);
  if (!slot) {
    Log::Warn("PhysicsWorld::{}: body {}:{} is null or was destroyed", call, id.index, id.generation);
    return nullptr;
  }
  return slot->get();
}

bool WorldState::Mutable(std::string_view call) const {
  if (!stepping) return true;
  Log::Warn("PhysicsWorld::{} during Step is refused: change the world from the events after the step", call);
  return false;
}

void WorldState::ApplyBodySettings(BodyRecord& r) {
  btRigidBody& b = *r.body;
  const bool wasDynamic = !b.isStaticOrKinematicObject();
  b.setCollisionShape(r.shape.shape.get());
  if (r.type == BodyType::Dynamic) {
    btVector3 inertia(0, 0, 0);
    if (r.HasShape()) r.shape.shape->calculateLocalInertia(r.mass, inertia);
    b.setMassProps(r.mass, inertia);
  } else {
    b.setMassProps(0, btVector3(0, 0, 0));
  }
  // A body that stops being dynamic stops; one that becomes dynamic starts at rest (a kinematic
  // sweep speed is not a velocity of its own).
  if (r.type != BodyType::Dynamic || !wasDynamic) {
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
  }
  b.updateInertiaTensor();
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (r.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (r.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (r.Trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.setCollisionFlags(flags);
  // Only the gravity bit: the library's other flags (gyroscopic terms) keep their defaults.
  b.setFlags((b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) | (r.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY));
  b.setGravity(r.useGravity ? world.getGravity() : btVector3(0, 0, 0));
  b.setDamping(DragToDamping(r.drag), DragToDamping(r.angularDrag));
  b.setLinearFactor(LockFactors(r.constraints, 0));
  b.setAngularFactor(LockFactors(r.constraints, 3));
  ApplyMaterial(b, r.shapeDef.material);
  b.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
}

void ApplyMaterial(btRigidBody& b, const PhysicsMaterial& m) {
  b.setFriction(m.friction);
  b.setRestitution(m.bounciness);
  b.setRollingFriction(m.rollingFriction);
  b.setSpinningFriction(m.rollingFriction);
}

void WorldState::AddToWorld(BodyRecord& r) {
  btRigidBody* b = r.body.get();
  b->forceActivationState(ACTIVE_TAG);
  world.addRigidBody(b);
  // Adding resets gravity to the world's; a body that ignores gravity keeps none.
  b->setGravity(r.useGravity ? world.getGravity() : btVector3(0, 0, 0));
  if (r.type == BodyType::Kinematic) b->setActivationState(DISABLE_DEACTIVATION);
  if (r.type == BodyType::Dynamic) b->activate(true);
}

void WorldState::RemoveFromWorld(BodyRecord& r) { world.removeRigidBody(r.body.get()); }

void WorldState::Refilter(BodyRecord& r) {
  if (!r.enabled) return;
  RemoveFromWorld(r);
  AddToWorld(r);
}

void WorldState::SyncJoints(const BodyRecord& r) {
  for (JointId id : r.joints) {
    JointRecord& j = **joints.Get(id);
    const BodyRecord* other = j.def.connectedBody ? bodies.Get(j.def.connectedBody)->get() : nullptr;
    const bool wanted = r.enabled && (!other || other->enabled);
    if (wanted == j.inWorld) continue;
    if (wanted)
      world.addConstraint(j.constraint.get(), !j.def.enableCollision);
    else
      world.removeConstraint(j.constraint.get());
    j.inWorld = wanted;
  }
}

void WorldState::DestroyJointRecord(JointRecord& j) {
  if (j.inWorld) world.removeConstraint(j.constraint.get());
  if (std::isfinite(j.def.breakForce)) --breakableJoints;
  for (BodyId side : {j.def.body, j.def.connectedBody}) {
    if (auto* slot = bodies.Get(side)) std::erase((*slot)->joints, j.id);
  }
  joints.Erase(j.id);
}

}  // namespace engine::detail

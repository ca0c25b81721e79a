// Mass, gravity, damping, velocities, forces and sleep of bodies.
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/finite.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using detail::BodyRecord;
using detail::FromBt;
using detail::ToBt;

namespace {

/// The dynamic body behind `id` that may be pushed now, or null with a warning.
BodyRecord* Pushable(detail::WorldState& s, BodyId id, Vector3 amount, std::string_view call) {
  // The checks run from the cheapest refusal to the last one, and the body is woken only after all
  // of them pass, so a refused call leaves a sleeping body asleep.
  if (!s.Mutable(call)) return nullptr;
  BodyRecord* r = s.Find(id, call);
  if (!r) return nullptr;
  if (r->type != BodyType::Dynamic) {
    Log::Warn("PhysicsWorld::{}: only dynamic bodies can be pushed (body {} is static or kinematic)", call, id.index);
    return nullptr;
  }
  if (!detail::IsFinite(amount)) {
    Log::Warn("PhysicsWorld::{}: the amount must be finite", call);
    return nullptr;
  }
  // Bullet does not integrate sleeping bodies, so a push without this would have no visible
  // effect. Doing it here covers every caller, including one that passes a zero amount.
  r->body->activate(true);
  return r;
}

}  // namespace

void PhysicsWorld::SetMass(BodyId id, float kilograms) {
  if (!state_->Mutable("SetMass")) return;
  BodyRecord* r = state_->Find(id, "SetMass");
  if (!r) return;
  // Written as a negated test so that NaN is refused along with zero, negative and infinite
  // values.
  if (!(kilograms > 0.0f && std::isfinite(kilograms))) {
    Log::Warn("PhysicsWorld::SetMass: mass must be above zero, got {}", kilograms);
    return;
  }
  // Kept for static and kinematic bodies too; SetBodyType uses it if the body becomes dynamic.
  r->mass = kilograms;
  state_->ApplyBodySettings(*r);
}

float PhysicsWorld::GetMass(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetMass");
  return r ? r->mass : 0.0f;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
  if (!state_->Mutable("SetUseGravity")) return;
  BodyRecord* r = state_->Find(id, "SetUseGravity");
  if (!r) return;
  r->useGravity = useGravity;
  state_->ApplyBodySettings(*r);
  // A body that fell asleep floating without gravity would stay there after gravity is turned on,
  // so it is woken.
  if (r->type == BodyType::Dynamic) r->body->activate(true);
}

bool PhysicsWorld::GetUseGravity(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetUseGravity");
  return r && r->useGravity;
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
  if (!state_->Mutable("SetDrag")) return;
  if (BodyRecord* r = state_->Find(id, "SetDrag")) {
    r->drag = drag;
    state_->ApplyBodySettings(*r);
  }
}

void PhysicsWorld::SetAngularDrag(BodyId id, float angularDrag) {
  if (!state_->Mutable("SetAngularDrag")) return;
  if (BodyRecord* r = state_->Find(id, "SetAngularDrag")) {
    r->angularDrag = angularDrag;
    state_->ApplyBodySettings(*r);
  }
}

void PhysicsWorld::SetConstraints(BodyId id, uint8_t constraints) {
  if (!state_->Mutable("SetConstraints")) return;
  if (BodyRecord* r = state_->Find(id, "SetConstraints")) {
    r->constraints = constraints;
    state_->ApplyBodySettings(*r);
  }
}

uint8_t PhysicsWorld::GetConstraints(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetConstraints");
  return r ? r->constraints : uint8_t{kFreezeNone};
}

Vector3 PhysicsWorld::GetVelocity(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetVelocity");
  return r ? FromBt(r->body->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 velocity) {
  // Static and kinematic bodies are refused with a warning, whereas CreateBody passes over their
  // starting velocity in silence.
  if (BodyRecord* r = Pushable(*state_, id, velocity, "SetVelocity")) r->body->setLinearVelocity(ToBt(velocity));
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetAngularVelocity");
  return r ? detail::RadiansFromBt(r->body->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 degreesPerSecond) {
  // Bullet works in radians per second: 180 degrees/s becomes about 3.14.
  if (BodyRecord* r = Pushable(*state_, id, degreesPerSecond, "SetAngularVelocity"))
    r->body->setAngularVelocity(detail::DegreesToBt(degreesPerSecond));
}

void PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
  BodyRecord* r = Pushable(*state_, id, force, "AddForce");
  if (!r) return;
  btRigidBody& b = *r->body;
  const btVector3 f = ToBt(force);
  // For a free body of mass 2 and a vector of (0, 10, 0), with a step of 0.02 s: Force adds 0.1
  // units/s over the step, Impulse adds 5 at once, VelocityChange adds 10 at once, and
  // Acceleration adds 0.2 over the step.
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    // setLinearVelocity does not apply the per-axis linear factor as the force and impulse calls
    // do, so it is multiplied in here; an axis with factor 0 stays unchanged.
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
    // Multiplying by the mass cancels the division by mass during integration.
    case ForceMode::Acceleration: b.applyCentralForce(f * r->mass); break;
  }
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vector3 force, Vector3 worldPoint, ForceMode mode) {
  // The sum lets one check cover both vectors: a NaN or infinity in either leaves the sum
  // non-finite, even when opposite infinities meet.
  BodyRecord* r = Pushable(*state_, id, force + worldPoint, "AddForceAtPosition");
  if (!r) return;
  btRigidBody& b = *r->body;
  // Bullet expects the point relative to the centre of mass. A force of (0, 10, 0) applied 1 unit
  // along X from it also gives a torque of (0, 0, 10).
  const btVector3 arm = ToBt(worldPoint) - b.getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyForce(f, arm); break;
    case ForceMode::Impulse: b.applyImpulse(f, arm); break;
    // Mass-free modes: the same turn and push a unit-mass body would get.
    case ForceMode::VelocityChange: b.applyImpulse(f * r->mass, arm); break;
    case ForceMode::Acceleration: b.applyForce(f * r->mass, arm); break;
  }
}

void PhysicsWorld::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
  BodyRecord* r = Pushable(*state_, id, torque, "AddTorque");
  if (!r) return;
  btRigidBody& b = *r->body;
  switch (mode) {
    case ForceMode::Force: b.applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange:
      // As in AddForce, the factor has to be applied by hand because the velocity is set directly.
      b.setAngularVelocity(b.getAngularVelocity() + detail::DegreesToBt(torque) * b.getAngularFactor());
      break;
    case ForceMode::Acceleration: {
      // Turns the wanted angular acceleration into the torque that gives it with this inertia.
      const btVector3 alpha = detail::DegreesToBt(torque);
      // Torque is inertia times angular acceleration, and Bullet stores the inverse inertia, hence
      // the inversion. With an inertia of 2 about the axis, 90 degrees/s^2 is about 1.57 rad/s^2
      // and needs a torque of about 3.14.
      b.applyTorque(b.getInvInertiaTensorWorld().inverse() * alpha);
      break;
    }
  }
}

void PhysicsWorld::AddExplosionForce(BodyId id, const ExplosionDef& explosion, ForceMode mode) {
  if (!std::isfinite(explosion.force) || !std::isfinite(explosion.radius) || explosion.radius < 0.0f ||
      !std::isfinite(explosion.upwardsModifier)) {
    Log::Warn("PhysicsWorld::AddExplosionForce: force, radius (>= 0) and upwards modifier must be finite");
    return;
  }
  // The explosion's centre is checked here as the amount. This also wakes the body, even if
  // ExplosionPush then returns no push.
  BodyRecord* r = Pushable(*state_, id, explosion.center, "AddExplosionForce");
  if (!r) return;
  Vector3 lo, hi;
  GetBounds(id, lo, hi);
  const auto push = ExplosionPush(explosion, FromBt(r->body->getCenterOfMassPosition()), lo, hi);
  // Going through AddForce gives the mode its usual meaning and checks the computed push for
  // finiteness as well.
  if (push) AddForce(id, *push, mode);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "IsSleeping");
  // Only a body Bullet has actually put to sleep counts; one that merely wants deactivation is
  // still awake.
  return r && r->type == BodyType::Dynamic && r->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Sleep(BodyId id) {
  if (!state_->Mutable("Sleep")) return;
  BodyRecord* r = state_->Find(id, "Sleep");
  if (!r || r->type != BodyType::Dynamic) return;
  // Velocities are cleared so that the body does not resume its old motion when something wakes
  // it.
  r->body->setLinearVelocity(btVector3(0, 0, 0));
  r->body->setAngularVelocity(btVector3(0, 0, 0));
  r->body->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
  if (!state_->Mutable("WakeUp")) return;
  BodyRecord* r = state_->Find(id, "WakeUp");
  // Activation also resets Bullet's rest timer, so the body has to stay at rest for the full sleep
  // time again before it can fall asleep.
  if (r && r->type == BodyType::Dynamic) r->body->activate(true);
}

}  // namespace engine

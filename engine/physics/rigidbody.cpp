/*
 * Keeps a rigid body's settings in the component and passes them on to its body in the physics
 * world while there is one. Setting changes are stored first and then forwarded, so they also work
 * without a body. Calls that act on motion, such as forces and velocities, need a live body and
 * otherwise warn and do nothing. Enabling asks the physics system to rebuild the owner's body, and
 * disabling leaves the system. Every access goes through the stored system serial, which decides
 * whether the body id still counts.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace engine {

namespace {
// Null when the component has not joined a system. Callers dereference the result unchecked
// because they first obtained a non-null Body(), which depends on the same lookup.
PhysicsWorld* WorldOf(const Component& component, uint64_t serial) {
  PhysicsSystem* system = component.JoinedSystem<PhysicsSystem>(serial);
  return system ? &system->World() : nullptr;
}
}  // namespace

// The stored id is used only while the serial still leads to a joined system, so an id left over
// from an earlier one reads as null.
BodyId Rigidbody::Body() const { return JoinedSystem<PhysicsSystem>(systemSerial_) ? body_ : BodyId{}; }

// For calls whose effect would be lost without a body. Setters of stored settings use the silent
// Body() instead, because their value is kept either way.
BodyId Rigidbody::Live(const char* call) const {
  const BodyId body = Body();
  if (!body)
    Log::Warn("Rigidbody::{} on '{}': the body is not in a physics world (disabled, inactive or no PhysicsSystem)",
              call, Name());
  return body;
}

void Rigidbody::SetMass(float kilograms) {
  // The negated comparison refuses NaN along with zero and negative values. The earlier mass is
  // kept.
  if (!(kilograms > 0.0f)) {
    Log::Warn("Rigidbody::SetMass on '{}': mass must be above zero, got {}", Name(), kilograms);
    return;
  }
  mass_ = kilograms;
  if (const BodyId b = Body()) WorldOf(*this, systemSerial_)->SetMass(b, kilograms);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (const BodyId b = Body()) WorldOf(*this, systemSerial_)->SetUseGravity(b, useGravity);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Must be assigned before the call below, since WantedType() derives the body type from this
  // flag.
  isKinematic_ = kinematic;
  if (const BodyId b = Body()) WorldOf(*this, systemSerial_)->SetBodyType(b, WantedType());
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (const BodyId b = Body()) WorldOf(*this, systemSerial_)->SetDrag(b, drag);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  angularDrag_ = angularDrag;
  if (const BodyId b = Body()) WorldOf(*this, systemSerial_)->SetAngularDrag(b, angularDrag);
}

void Rigidbody::SetConstraints(uint8_t constraints) {
  constraints_ = constraints;
  if (const BodyId b = Body()) WorldOf(*this, systemSerial_)->SetConstraints(b, constraints);
}

Vector3 Rigidbody::Velocity() const {
  const BodyId b = Body();
  return b ? WorldOf(*this, systemSerial_)->GetVelocity(b) : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (const BodyId b = Live("SetVelocity")) WorldOf(*this, systemSerial_)->SetVelocity(b, velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
  const BodyId b = Body();
  return b ? WorldOf(*this, systemSerial_)->GetAngularVelocity(b) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 degreesPerSecond) {
  if (const BodyId b = Live("SetAngularVelocity")) WorldOf(*this, systemSerial_)->SetAngularVelocity(b, degreesPerSecond);
}

Vector3 Rigidbody::Position() const {
  const BodyId b = Body();
  // Without a body the transform answers, so a disabled component still has a usable position,
  // whereas the velocity getters return zero.
  return b ? WorldOf(*this, systemSerial_)->GetPosition(b) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
  const BodyId b = Body();
  return b ? WorldOf(*this, systemSerial_)->GetRotation(b) : GetTransform().Rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
  // The transform goes first: Teleport is given only the component, not the new position. Without
  // a system the transform still moves, and no warning is logged.
  GetTransform().SetPosition(position);
  if (PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_)) system->Teleport(*this);
}

void Rigidbody::SetRotation(Quaternion rotation) {
  GetTransform().SetRotation(rotation);
  if (PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_)) system->Teleport(*this);
}

void Rigidbody::MovePosition(Vector3 position) {
  if (const BodyId b = Live("MovePosition")) {
    // MovePose takes a whole pose, so the half that is not being moved is filled in from the
    // body's present one. MoveRotation does the reverse.
    WorldOf(*this, systemSerial_)->MovePose(b, position, Rotation());
    movedByBody_ = true;
  }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (const BodyId b = Live("MoveRotation")) {
    WorldOf(*this, systemSerial_)->MovePose(b, Position(), rotation);
    movedByBody_ = true;
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Without a body the force is dropped with a warning; it is not saved up for when the component
  // is enabled.
  if (const BodyId b = Live("AddForce")) WorldOf(*this, systemSerial_)->AddForce(b, force, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  if (const BodyId b = Live("AddForceAtPosition")) WorldOf(*this, systemSerial_)->AddForceAtPosition(b, force, worldPoint, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (const BodyId b = Live("AddTorque")) WorldOf(*this, systemSerial_)->AddTorque(b, torque, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
  if (const BodyId b = Live("AddExplosionForce"))
    WorldOf(*this, systemSerial_)->AddExplosionForce(
        b, {.force = force, .center = center, .radius = radius, .upwardsModifier = upwardsModifier}, mode);
}

bool Rigidbody::IsSleeping() const {
  const BodyId b = Body();
  // A component without a body counts as not sleeping.
  return b && WorldOf(*this, systemSerial_)->IsSleeping(b);
}

void Rigidbody::Sleep() {
  if (const BodyId b = Live("Sleep")) WorldOf(*this, systemSerial_)->Sleep(b);
}

void Rigidbody::WakeUp() {
  if (const BodyId b = Live("WakeUp")) WorldOf(*this, systemSerial_)->WakeUp(b);
}

void Rigidbody::OnEnable() {
  // Passes the owner, not this component, since the body's shape comes from a collider on the same
  // object. If there is no system to join, nothing happens and Body() stays null.
  if (PhysicsSystem* system = PhysicsSystem::Joining(*this)) system->Rebuild(Owner());
}

void Rigidbody::OnDisable() {
  if (PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_)) system->Leave(*this);
}

}  // namespace engine

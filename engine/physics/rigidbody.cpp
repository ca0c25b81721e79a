#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace engine {

namespace {
PhysicsWorld* WorldOf(uint64_t serial) {
  PhysicsSystem* system = PhysicsSystem::For(serial);
  return system ? &system->World() : nullptr;
}
}  // namespace

BodyId Rigidbody::Body() const { return PhysicsSystem::For(systemSerial_) ? body_ : BodyId{}; }

BodyId Rigidbody::Live(const char* call) const {
  const BodyId body = Body();
  if (!body)
    Log::Warn("Rigidbody::{} on '{}': the body is not in a physics world (disabled, inactive or no PhysicsSystem)",
              call, Name());
  return body;
}

void Rigidbody::SetMass(float kilograms) {
  if (!(kilograms > 0.0f)) {
    Log::Warn("Rigidbody::SetMass on '{}': mass must be above zero, got {}", Name(), kilograms);
    return;
  }
  mass_ = kilograms;
  if (const BodyId b = Body()) WorldOf(systemSerial_)->SetMass(b, kilograms);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (const BodyId b = Body()) WorldOf(systemSerial_)->SetUseGravity(b, useGravity);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (const BodyId b = Body()) WorldOf(systemSerial_)->SetBodyType(b, WantedType());
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (const BodyId b = Body()) WorldOf(systemSerial_)->SetDrag(b, drag);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  angularDrag_ = angularDrag;
  if (const BodyId b = Body()) WorldOf(systemSerial_)->SetAngularDrag(b, angularDrag);
}

void Rigidbody::SetConstraints(uint8_t constraints) {
  constraints_ = constraints;
  if (const BodyId b = Body()) WorldOf(systemSerial_)->SetConstraints(b, constraints);
}

Vector3 Rigidbody::Velocity() const {
  const BodyId b = Body();
  return b ? WorldOf(systemSerial_)->GetVelocity(b) : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (const BodyId b = Live("SetVelocity")) WorldOf(systemSerial_)->SetVelocity(b, velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
  const BodyId b = Body();
  return b ? WorldOf(systemSerial_)->GetAngularVelocity(b) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 degreesPerSecond) {
  if (const BodyId b = Live("SetAngularVelocity")) WorldOf(systemSerial_)->SetAngularVelocity(b, degreesPerSecond);
}

Vector3 Rigidbody::Position() const {
  const BodyId b = Body();
  return b ? WorldOf(systemSerial_)->GetPosition(b) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
  const BodyId b = Body();
  return b ? WorldOf(systemSerial_)->GetRotation(b) : GetTransform().Rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
  GetTransform().SetPosition(position);
  if (PhysicsSystem* system = PhysicsSystem::For(systemSerial_)) system->Teleport(*this);
}

void Rigidbody::SetRotation(Quaternion rotation) {
  GetTransform().SetRotation(rotation);
  if (PhysicsSystem* system = PhysicsSystem::For(systemSerial_)) system->Teleport(*this);
}

void Rigidbody::MovePosition(Vector3 position) {
  if (const BodyId b = Live("MovePosition")) {
    WorldOf(systemSerial_)->MovePose(b, position, Rotation());
    movedByBody_ = true;
  }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (const BodyId b = Live("MoveRotation")) {
    WorldOf(systemSerial_)->MovePose(b, Position(), rotation);
    movedByBody_ = true;
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (const BodyId b = Live("AddForce")) WorldOf(systemSerial_)->AddForce(b, force, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  if (const BodyId b = Live("AddForceAtPosition")) WorldOf(systemSerial_)->AddForceAtPosition(b, force, worldPoint, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (const BodyId b = Live("AddTorque")) WorldOf(systemSerial_)->AddTorque(b, torque, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
  if (const BodyId b = Live("AddExplosionForce"))
    WorldOf(systemSerial_)->AddExplosionForce(
        b, {.force = force, .center = center, .radius = radius, .upwardsModifier = upwardsModifier}, mode);
}

bool Rigidbody::IsSleeping() const {
  const BodyId b = Body();
  return b && WorldOf(systemSerial_)->IsSleeping(b);
}

void Rigidbody::Sleep() {
  if (const BodyId b = Live("Sleep")) WorldOf(systemSerial_)->Sleep(b);
}

void Rigidbody::WakeUp() {
  if (const BodyId b = Live("WakeUp")) WorldOf(systemSerial_)->WakeUp(b);
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Joining(*this)) system->Rebuild(Owner());
}

void Rigidbody::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::For(systemSerial_)) system->Leave(*this);
}

}  // namespace engine

/*
 * Holds what the collider kinds share and connects each collider to the physics system it joined.
 * Setters store a value and call ShapeChanged, which tells that system, if there is one. Shape
 * combines the subclass's Geometry with the base's own settings. systemSerial_ is the key for
 * finding the system, so without one a change is just stored.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::SetTrigger(bool trigger) {
  // Setting the same flag again returns before the system is notified.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
  material_ = material;
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const { return carrier_.Get(); }

BodyId Collider::Body() const {
  PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_);
  if (!system) return {};
  // A body of the collider's own takes precedence over the one of the Rigidbody that carries it.
  if (ownBody_) return ownBody_;
  const Rigidbody* rb = carrier_.Get();
  return rb ? rb->Body() : BodyId{};
}

void Collider::GetBounds(Vector3& min, Vector3& max) const {
  min = max = Vector3{};
  const BodyId body = Body();
  // A valid body means Body() has just found the system, so the pointer is used without another
  // null test.
  if (body) JoinedSystem<PhysicsSystem>(systemSerial_)->World().GetBounds(body, min, max);
}

Vector3 Collider::WorldScale() const {
  const Vector3 s = GetTransform().LossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

ShapeDef Collider::Shape() const {
  const Vector3 scale = WorldScale();
  // Geometry returns a whole new ShapeDef, so the shared fields have to be filled in after it.
  ShapeDef shape = Geometry(scale);
  shape.center = Vector3::Scale(center_, scale);
  shape.isTrigger = isTrigger_;
  shape.material = material_;
  return shape;
}

void Collider::ShapeChanged() {
  if (PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_)) system->ShapeChanged(*this);
}

void Collider::OnEnable() {
  // Rebuild takes the owner because enabling one collider can change which of them shapes the
  // body.
  if (PhysicsSystem* system = PhysicsSystem::Joining(*this)) system->Rebuild(Owner());
}

void Collider::OnDisable() {
  if (PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_)) system->Leave(*this);
}

uint64_t ColliderUserData(const Collider& collider) {
  const ObjectId id = collider.Id();
  // The index must be widened before the shift, or its bits would be lost. Index 5 with generation
  // 2 packs to 0x500000002.
  return (uint64_t(id.index) << 32) | id.generation;
}

Collider* ColliderFromUserData(uint64_t userData) {
  const ObjectId id{uint32_t(userData >> 32), uint32_t(userData & 0xFFFFFFFFu)};
  // The cast gives null when the id resolves to null or to an object that is not a Collider.
  return dynamic_cast<Collider*>(Object::Resolve(id));
}

}  // namespace engine

/*
 * Holds the settings shared by all joints and passes changes to the physics system. Setters store
 * the value, then SettingsChanged notifies the joined system, if there is one; OnEnable makes the
 * same JointChanged call after joining, and OnDisable leaves.
 */
#include "engine/physics/joint.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace engine {

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  SettingsChanged();
}

void Joint::SetAnchor(Vector3 anchor) {
  anchor_ = anchor;
  SettingsChanged();
}

void Joint::SetAxis(Vector3 axis) {
  if (axis.SqrMagnitude() < 1e-12f) {
    Log::Warn("Joint::SetAxis on '{}': the axis must not be zero", Name());
    return;
  }
  axis_ = axis;
  SettingsChanged();
}

void Joint::SetBreakForce(float force) {
  // Written as a negation so that NaN is refused too; infinity passes.
  if (!(force > 0.0f)) {
    Log::Warn("Joint::SetBreakForce on '{}': the force must be above zero (infinity for never), got {}", Name(), force);
    return;
  }
  breakForce_ = force;
  SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  SettingsChanged();
}

JointId Joint::Handle() const { return JoinedSystem<PhysicsSystem>(systemSerial_) ? joint_ : JointId{}; }

JointDef Joint::Definition() const {
  // The anchor is scaled here, not when set: anchor (1, 0, 0) under scale 2 becomes (2, 0, 0).
  const Vector3 scale = GetTransform().LossyScale();
  JointDef def{.type = Kind(),
               .anchor = Vector3::Scale(anchor_, scale),
               .axis = axis_,
               .breakForce = breakForce_,
               .enableCollision = enableCollision_};
  // Runs last, so the derived joint fills in its limits over the shared settings.
  Limits(def);
  return def;
}

void Joint::SettingsChanged() {
  if (PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_)) system->JointChanged(*this);
}

void Joint::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Joining(*this)) system->JointChanged(*this);
}

void Joint::OnDisable() {
  if (PhysicsSystem* system = JoinedSystem<PhysicsSystem>(systemSerial_)) system->Leave(*this);
}

}  // namespace engine

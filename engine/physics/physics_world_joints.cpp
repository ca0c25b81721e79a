// Joints: hinge, character (twist and swing limits) and fixed, each optionally breakable.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using detail::BodyRecord;
using detail::JointRecord;
using detail::ToBt;

namespace {

/// Frame whose first column is `first` and second is `second` made perpendicular to it.
btMatrix3x3 Basis(Vector3 first, Vector3 second) {
  btVector3 x = ToBt(first).normalized();
  btVector3 y = ToBt(second);
  y = (y - x * x.dot(y));
  if (y.length2() < 1e-8f) {
    btVector3 z;
    btPlaneSpace1(x, y, z);
  }
  y.normalize();
  const btVector3 z = x.cross(y);
  return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

/// The joint's frame in the body's pose frame; the solver's hinge turns about the frame's Z, a
/// character joint twists about the frame's X and swings about its Y and Z.
btTransform JointFrame(const JointDef& def) {
  switch (def.type) {
    case JointType::Hinge: {
      const btMatrix3x3 b = Basis(def.axis, def.swingAxis);
      // Columns (y, z, x): Z becomes the hinge axis.
      const btMatrix3x3 hinge(b[0][1], b[0][2], b[0][0], b[1][1], b[1][2], b[1][0], b[2][1], b[2][2], b[2][0]);
      return btTransform(hinge, ToBt(def.anchor));
    }
    case JointType::Character: return btTransform(Basis(def.axis, def.swingAxis), ToBt(def.anchor));
    case JointType::Fixed: break;
  }
  return btTransform(btMatrix3x3::getIdentity(), ToBt(def.anchor));
}

bool FiniteLimits(const JointDef& d) {
  for (float v : {d.anchor.x, d.anchor.y, d.anchor.z, d.axis.x, d.axis.y, d.axis.z, d.swingAxis.x, d.swingAxis.y,
                  d.swingAxis.z, d.minAngle, d.maxAngle, d.lowTwistLimit, d.highTwistLimit, d.swing1Limit,
                  d.swing2Limit})
    if (!std::isfinite(v)) return false;
  return d.axis.SqrMagnitude() > 1e-8f;
}

std::unique_ptr<btTypedConstraint> BuildConstraint(const JointDef& def, btRigidBody& a, btRigidBody& b,
                                                   const btTransform& frameA, const btTransform& frameB) {
  switch (def.type) {
    case JointType::Hinge: {
      auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
      if (def.useLimits) hinge->setLimit(def.minAngle * Mathf::Deg2Rad, def.maxAngle * Mathf::Deg2Rad);
      return hinge;
    }
    case JointType::Character: {
      // Twist about the frame's X within [low, high], swing about its Y and Z within +-limit.
      auto d6 = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
      d6->setLinearLowerLimit(btVector3(0, 0, 0));
      d6->setLinearUpperLimit(btVector3(0, 0, 0));
      const float swing1 = std::fabs(def.swing1Limit) * Mathf::Deg2Rad, swing2 = std::fabs(def.swing2Limit) * Mathf::Deg2Rad;
      d6->setAngularLowerLimit(btVector3(std::min(def.lowTwistLimit, def.highTwistLimit) * Mathf::Deg2Rad, -swing1, -swing2));
      d6->setAngularUpperLimit(btVector3(std::max(def.lowTwistLimit, def.highTwistLimit) * Mathf::Deg2Rad, swing1, swing2));
      return d6;
    }
    case JointType::Fixed: break;
  }
  return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

float StepOrDefault(float step) { return step > 0.0f ? step : 0.02f; }

}  // namespace

JointId PhysicsWorld::CreateJoint(const JointDef& def) {
  if (!state_->Mutable("CreateJoint")) return {};
  BodyRecord* a = state_->Find(def.body, "CreateJoint");
  if (!a) return {};
  BodyRecord* b = nullptr;
  if (def.connectedBody) {
    b = state_->Find(def.connectedBody, "CreateJoint (connected body)");
    if (!b) return {};
  }
  if (a == b) {
    Log::Warn("PhysicsWorld::CreateJoint: a body cannot be joined to itself");
    return {};
  }
  if (a->type != BodyType::Dynamic && (!b || b->type != BodyType::Dynamic)) {
    Log::Warn("PhysicsWorld::CreateJoint: one side of a joint must be a dynamic body");
    return {};
  }
  if (!FiniteLimits(def) || !(def.breakForce > 0.0f)) {
    Log::Warn("PhysicsWorld::CreateJoint: anchor, axes and limits must be finite (axis non-zero), break force above 0");
    return {};
  }
  btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
  const btTransform frameA = a->local.inverse() * JointFrame(def);
  // The connected side is anchored where A's frame is now, so the joint starts at rest.
  const btTransform frameB = bodyB.getWorldTransform().inverse() * (a->body->getWorldTransform() * frameA);
  auto record = std::make_unique<JointRecord>();
  record->def = def;
  record->constraint = BuildConstraint(def, *a->body, bodyB, frameA, frameB);
  if (std::isfinite(def.breakForce)) {
    record->constraint->setBreakingImpulseThreshold(def.breakForce * StepOrDefault(state_->lastStep));
    ++state_->breakableJoints;
  }
  JointRecord& j = *record;
  j.id = state_->joints.Insert(std::move(record));
  a->joints.push_back(j.id);
  if (b) b->joints.push_back(j.id);
  state_->SyncJoints(*a);
  if (a->type == BodyType::Dynamic) a->body->activate(true);
  if (b && b->type == BodyType::Dynamic) b->body->activate(true);
  return j.id;
}

void PhysicsWorld::DestroyJoint(JointId id) {
  if (!state_->Mutable("DestroyJoint")) return;
  if (auto* slot = state_->joints.Get(id)) state_->DestroyJointRecord(**slot);
}

bool PhysicsWorld::IsValid(JointId id) const { return state_->joints.Contains(id); }

}  // namespace engine

#pragma once
// What the server keeps per body and per joint. Internal to engine/physics (its tests may include it).
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <memory>
#include <vector>

#include "engine/physics/body_def.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/joint_def.h"

namespace engine::detail {

struct BodyRecord {
  BodyId id{};
  BodyType type = BodyType::Static;
  /// kept so the shape can be rebuilt when the body type changes what may be built
  ShapeDef shapeDef{};
  BuiltShape shape;
  /// shape frame inside the pose frame: simulation transform = pose * local
  btTransform local = btTransform::getIdentity();
  float mass = 1.0f;
  bool useGravity = true;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  uint8_t constraints = kFreezeNone;
  int layer = 0;
  bool enabled = true;
  uint64_t userData = 0;
  std::vector<JointId> joints;
  /// bodies this one ignores; both sides list each other so destruction can unhook the other
  std::vector<BodyId> ignored;
  std::unique_ptr<btRigidBody> body;
  /// velocities at the start of the last step: contacts report the speed they met with
  btVector3 stepLinearVelocity{0, 0, 0};
  btVector3 stepAngularVelocity{0, 0, 0};

  bool Trigger() const { return shapeDef.isTrigger; }
  bool HasShape() const { return shape.builtType != ShapeType::None; }
};

inline BodyRecord* RecordOf(const btCollisionObject* object) {
  return static_cast<BodyRecord*>(object->getUserPointer());
}

struct JointRecord {
  JointId id{};
  JointDef def{};
  std::unique_ptr<btTypedConstraint> constraint;
  /// a joint leaves the solver while either of its bodies is disabled
  bool inWorld = false;
};

}  // namespace engine::detail

/*
 * Builds a stage layout directly as Bullet shapes, rigid bodies and six-degree-of-freedom joints,
 * then steps it and counts touching pairs. The constructor adds all bodies before the joints,
 * which find theirs by index. The world holds plain pointers to what the member vectors own, so
 * the destructor detaches everything first.
 */
#include "raw_stage.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cmath>

namespace bench {

namespace {

btVector3 Bt(engine::Vector3 v) { return {v.x, v.y, v.z}; }

std::unique_ptr<btCollisionShape> MakeShape(const engine::ShapeDef& s) {
  using engine::CapsuleAxis;
  using engine::ShapeType;
  if (s.type == ShapeType::Box) return std::make_unique<btBoxShape>(Bt(s.size * 0.5f));
  if (s.type == ShapeType::Sphere) return std::make_unique<btSphereShape>(s.radius);
  // Bullet wants the length between the cap centres: height 2 with radius 0.5 gives 1.
  const float cylinder = s.height - 2.0f * s.radius;
  if (s.axis == CapsuleAxis::X) return std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
  if (s.axis == CapsuleAxis::Z) return std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
  return std::make_unique<btCapsuleShape>(s.radius, cylinder);
}

}  // namespace

RawStage::RawStage(const engine::testing::StageLayout& layout) {
  world_.setGravity(btVector3(0, -9.81f, 0));
  // A Bullet global, so it affects every world in the process.
  gDeactivationTime = engine::kSleepSeconds;
  for (const engine::BodyDef& def : layout.bodies) {
    shapes_.push_back(MakeShape(def.shape));
    btCollisionShape* shape = shapes_.back().get();
    const bool dynamic = def.type == engine::BodyType::Dynamic;
    btVector3 inertia(0, 0, 0);
    if (dynamic) shape->calculateLocalInertia(def.mass, inertia);
    // Mass 0 is how Bullet marks a body that does not move under forces.
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? def.mass : 0.0f, nullptr, shape, inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(def.position));
    // Bullet scales the velocity by (1 - damping)^dt, so this form yields a decay of exp(-drag *
    // dt).
    info.m_angularDamping = 1.0f - std::exp(-def.angularDrag);
    info.m_friction = def.shape.material.friction;
    info.m_restitution = def.shape.material.bounciness;
    info.m_rollingFriction = def.shape.material.rollingFriction;
    info.m_spinningFriction = def.shape.material.rollingFriction;
    info.m_linearSleepingThreshold = engine::kSleepLinearSpeed;
    info.m_angularSleepingThreshold = engine::kSleepAngularSpeed;
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody* body = bodies_.back().get();
    if (def.shape.isTrigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world_.addRigidBody(body);
  }
  for (const engine::testing::StageJoint& j : layout.joints) {
    btRigidBody& child = *bodies_[j.body];
    btRigidBody& parent = *bodies_[j.connected];
    // Twist axis first, swing axis second, as a ragdoll joint is posed.
    const btVector3 x = Bt(j.def.axis).normalized();
    btVector3 y = Bt(j.def.swingAxis);
    // Removes the part along x, so (1,1,0) beside x = (1,0,0) becomes (0,1,0). The two axes must
    // not be parallel, or nothing is left to normalise.
    y = (y - x * x.dot(y)).normalized();
    const btVector3 z = x.cross(y);
    // The constructor takes rows, so the axes end up as columns.
    const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    const btTransform inChild(basis, Bt(j.def.anchor));
    // Derived from the current poses, so the joint starts with no error and zero angles.
    const btTransform inParent = parent.getWorldTransform().inverse() * (child.getWorldTransform() * inChild);
    auto d6 = std::make_unique<btGeneric6DofSpring2Constraint>(child, parent, inChild, inParent, RO_XYZ);
    const float deg = 3.14159265f / 180.0f;
    d6->setLinearLowerLimit(btVector3(0, 0, 0));
    d6->setLinearUpperLimit(btVector3(0, 0, 0));
    d6->setAngularLowerLimit(btVector3(j.def.lowTwistLimit * deg, -j.def.swing1Limit * deg, -j.def.swing2Limit * deg));
    d6->setAngularUpperLimit(btVector3(j.def.highTwistLimit * deg, j.def.swing1Limit * deg, j.def.swing2Limit * deg));
    // True turns off collisions between the two linked bodies.
    world_.addConstraint(d6.get(), true);
    joints_.push_back(std::move(d6));
  }
}

RawStage::~RawStage() {
  // Joints go first because they refer to the bodies.
  for (auto& j : joints_) world_.removeConstraint(j.get());
  for (auto& b : bodies_) world_.removeRigidBody(b.get());
}

int RawStage::StepAndScan(float seconds) {
  // Zero substeps makes Bullet advance once by exactly the given time.
  world_.stepSimulation(seconds, 0, seconds);
  int touching = 0;
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    // A manifold can outlive contact while its points are apart, so distance decides, and each
    // manifold counts at most once.
    for (int p = 0; p < m->getNumContacts(); ++p)
      if (m->getContactPoint(p).getDistance() <= 0.001f) {
        ++touching;
        break;
      }
  }
  return touching;
}

}  // namespace bench

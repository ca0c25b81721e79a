/*
 * Exercises joints from outside through PhysicsWorld's public calls. Each test builds its own
 * world, creates bodies before the joints that name them, applies an impulse or changes a body,
 * then steps and reads the poses back. Whether a joint holds is judged by geometry: a point fixed
 * to one body is carried into world space and compared with where the joint should keep it.
 * Whether a joint still exists is judged by its id, and breaks are collected from the world after
 * the step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/testing/stage_layout.h"
#include "physics_test_util.h"

namespace engine {
namespace {

using testing::Ball;
using testing::kStep;
using testing::StepFor;

/// Where a point given in a body's pose frame is in the world now.
Vector3 WorldPoint(const PhysicsWorld& world, BodyId id, Vector3 local) {
  // The offset is rotated first and moved second, because it is written in the body's own axes.
  // For a body at (0, 0, 0) turned 90 degrees about Z, local (1, 0, 0) comes out at (0, 1, 0).
  return world.GetPosition(id) + world.GetRotation(id) * local;
}

TEST(PhysicsWorldJoints, RagdollOfCapsulesFallsAndStaysConnected) {
  PhysicsWorld world;
  const testing::StageLayout layout = testing::MakeStageLayout({}, 1.0f);
  const testing::StageIds ids = testing::BuildStage(world, layout);
  for (JointId j : ids.joints) ASSERT_TRUE(world.IsValid(j));
  // The ragdoll list holds indices, not ids; the same index picks a body in both the layout and
  // the built ids.
  const BodyId pelvis = ids.bodies[layout.ragdoll[0]];
  const float startY = world.GetPosition(pelvis).y;
  // Knock it over so that the limbs fold and pull on every joint.
  world.AddForce(ids.bodies[layout.ragdoll[1]], {0, 0, 4}, ForceMode::Impulse);
  StepFor(world, 200);
  EXPECT_LT(world.GetPosition(pelvis).y, startY - 0.5f) << "it fell";
  for (size_t i = 0; i < layout.joints.size(); ++i) {
    const testing::StageJoint& j = layout.joints[i];
    const BodyId child = ids.bodies[j.body], parent = ids.bodies[j.connected];
    const Vector3 onChild = WorldPoint(world, child, j.def.anchor);
    // The parent's side of the anchor, as placed at creation in the standing pose.
    const Vector3 standingAnchor = layout.bodies[j.body].position + j.def.anchor;
    // Plain subtraction gives a parent-local offset only while the parent starts unrotated; a
    // parent placed turned would need its inverse rotation applied here.
    const Vector3 onParentLocal = standingAnchor - layout.bodies[j.connected].position;
    const Vector3 onParent = WorldPoint(world, parent, onParentLocal);
    // Both points coincide at creation, so any distance between them now is joint drift.
    EXPECT_LT(Vector3::Distance(onChild, onParent), 0.05f) << "joint " << i;
  }
  for (int bone : layout.ragdoll) EXPECT_GT(world.GetPosition(ids.bodies[bone]).y, 0.0f) << "above the ground";
}

TEST(PhysicsWorldJoints, HingeTurnsOnlyAboutItsAxisWithinLimits) {
  PhysicsWorld world;
  // A door hanging from the world by a hinge along Z at its top edge, limited to +-30 degrees.
  const BodyId door = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0, 0},
                                        .shape = {.type = ShapeType::Box, .size = {0.2f, 2, 0.2f}}});
  world.CreateJoint({.type = JointType::Hinge, .body = door, .anchor = {0, 1, 0}, .axis = {0, 0, 1},
                     .useLimits = true, .minAngle = -30, .maxAngle = 30});
  // The 20 along X swings the door in the hinge plane, while the 5 along Z pushes against the
  // hinge and must have no visible effect.
  world.AddForce(door, {20, 0, 5}, ForceMode::Impulse);
  float widest = 0;
  for (int i = 0; i < 100; ++i) {
    world.Step(kStep);
    // A pure turn about Z keeps this vector's z at 0: at 30 degrees it is about (0.5, -0.87, 0).
    const Vector3 down = world.GetRotation(door) * Vector3{0, -1, 0};
    EXPECT_NEAR(down.z, 0.0f, 0.02f) << "no turn out of the hinge plane";
    // Sampled after each step because the door swings back; the final pose alone would miss the
    // peak.
    widest = std::max(widest, Vector3::Angle(down, {0, -1, 0}));
  }
  // Without a lower bound, a door that hardly moved would pass the limit check below.
  EXPECT_GT(widest, 20.0f);
  EXPECT_LT(widest, 34.0f);
  EXPECT_LT(Vector3::Distance(WorldPoint(world, door, {0, 1, 0}), {0, 1, 0}), 0.02f);
}

TEST(PhysicsWorldJoints, FixedJointCarriesTheOtherBodyAlong) {
  PhysicsWorld world;
  world.SetGravity({});
  const BodyId a = world.CreateBody(Ball({0, 0, 0}));
  const BodyId b = world.CreateBody(Ball({2, 0, 0}));
  world.CreateJoint({.type = JointType::Fixed, .body = b, .connectedBody = a});
  // Only a is pushed, so b can rise only through the joint.
  world.AddForce(a, {0, 5, 0}, ForceMode::Impulse);
  StepFor(world, 50);
  EXPECT_NEAR(Vector3::Distance(world.GetPosition(a), world.GetPosition(b)), 2.0f, 0.02f);
  EXPECT_GT(world.GetPosition(b).y, 1.0f);
}

TEST(PhysicsWorldJoints, BreakableJointBreaksOnceAndIsGone) {
  PhysicsWorld world;
  const BodyId hanging = world.CreateBody({.type = BodyType::Dynamic, .shape = {.type = ShapeType::Box}, .mass = 5});
  // With no connected body given, the joint holds the box to the world.
  const JointId strong = world.CreateJoint({.type = JointType::Fixed, .body = hanging, .breakForce = 1000});
  StepFor(world, 10);
  EXPECT_TRUE(world.IsValid(strong)) << "50 N of weight does not break 1000 N";
  // 200 on a mass of 5 means 40 units/s; stopping that within one 0.02 s step takes about 10000 N,
  // ten times the limit.
  world.AddForce(hanging, {0, -200, 0}, ForceMode::Impulse);
  world.Step(kStep);
  EXPECT_FALSE(world.IsValid(strong));
  std::vector<JointBreakEvent> breaks;
  world.TakeJointBreaks(breaks);
  ASSERT_EQ(breaks.size(), 1u);
  EXPECT_EQ(breaks[0].joint, strong);
  // The event carries the joint's limit of 1000, not the far larger load that broke it.
  EXPECT_EQ(breaks[0].force, 1000.0f);
  StepFor(world, 10);
  // The vector still holds the first event here, so finding it empty shows that the call replaces
  // the contents and reports a break once.
  world.TakeJointBreaks(breaks);
  EXPECT_TRUE(breaks.empty());
  EXPECT_LT(world.GetPosition(hanging).y, -0.5f) << "free now";
}

TEST(PhysicsWorldJoints, DestroyingABodyDestroysItsJoints) {
  PhysicsWorld world;
  const BodyId a = world.CreateBody(Ball({0, 0, 0}));
  const BodyId b = world.CreateBody(Ball({1, 0, 0}));
  const JointId j = world.CreateJoint({.type = JointType::Character, .body = b, .connectedBody = a});
  // The connected side is destroyed, not the joint's own body, and the joint must still go.
  world.DestroyBody(a);
  EXPECT_FALSE(world.IsValid(j));
  StepFor(world, 5);
  EXPECT_LT(world.GetPosition(b).y, 0.0f);
}

TEST(PhysicsWorldJoints, DisabledSideTakesTheJointOutUntilEnabled) {
  PhysicsWorld world;
  const BodyId a = world.CreateBody({.type = BodyType::Dynamic, .shape = {.type = ShapeType::Box}, .useGravity = false});
  // Frozen on all axes, a serves as a fixed point for b to hang from.
  world.SetConstraints(a, kFreezeAll);
  const BodyId b = world.CreateBody(Ball({0, -1, 0}));
  const JointId j = world.CreateJoint({.type = JointType::Fixed, .body = b, .connectedBody = a});
  world.SetEnabled(a, false);
  StepFor(world, 10);
  EXPECT_TRUE(world.IsValid(j));
  // Ten steps are 0.2 s, a free fall of about 0.2 units from -1, well past this bound.
  EXPECT_LT(world.GetPosition(b).y, -1.05f) << "falls while the joint is out";
  world.SetEnabled(a, true);
  StepFor(world, 5);
  EXPECT_TRUE(world.IsValid(j));
}

struct BadJoint {
  const char* name;
  int body;       // 0 dynamic, 1 static, 2 stale, -1 null
  int connected;  // same codes
  const char* warning;
};

TEST(PhysicsWorldJoints, UnusableJointsAreRefused) {
  const BadJoint cases[] = {
      {"no body", -1, 0, "null"},
      {"stale connected body", 0, 2, "destroyed"},
      {"body joined to itself", 0, 0, "itself"},
      {"static to world", 1, -1, "dynamic"},
  };
  for (const BadJoint& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    const BodyId stale = world.CreateBody(Ball({5, 0, 0}));
    // Destroyed before the next bodies are made, so one of them can take over its slot and the
    // stale id must still be refused.
    world.DestroyBody(stale);
    const BodyId ids[] = {world.CreateBody(Ball({})), world.CreateBody(Ball({}, 0.5f, BodyType::Static)), stale};
    // A negative code yields a null id, which is refused as the body but stands for the world as
    // the connected side.
    auto pick = [&](int code) { return code < 0 ? BodyId{} : ids[code]; };
    LogCapture log;
    EXPECT_FALSE(world.CreateJoint({.body = pick(c.body), .connectedBody = pick(c.connected)}));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, c.warning));
  }
}

}  // namespace
}  // namespace engine

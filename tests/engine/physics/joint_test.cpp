/*
 * Checks joint components on game objects in a running scene: a falling chain, a hinge that waits
 * for its connected body, a joint that breaks under load and one on an object without a Rigidbody.
 * Handle() tests false while the component has no joint in the world, and Step() runs the frames
 * in which joints are created, break or warn.
 */
#include "engine/physics/joint.h"

#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "physics_scene_fixture.h"

namespace engine::test {
namespace {

GameObject& Bone(EngineTestContext& ctx, std::string name, Vector3 at) {
  GameObject& o = ctx.Spawn(std::move(name));
  o.GetTransform().SetPosition(at);
  auto* capsule = o.AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.1f);
  capsule->SetHeight(0.5f);
  o.AddComponent<Rigidbody>();
  return o;
}

TEST_F(PhysicsScene, CharacterJointsHoldAFallingChainTogether) {
  physics.World().SetGravity({0, -9.81f, 0});
  Box("Ground", {0, -0.5f, 0}, {10, 1, 10}, false);
  std::vector<GameObject*> bones;
  // Centres lie at y = 3, 2.5, 2 and 1.5. A bone is 0.5 high, so the lower end of one meets the
  // upper end of the next.
  for (int i = 0; i < 4; ++i) bones.push_back(&Bone(ctx, "Bone" + std::to_string(i), {0, 3.0f - 0.5f * i, 0}));
  for (int i = 1; i < 4; ++i) {
    auto* joint = bones[i]->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(bones[i - 1]->GetComponent<Rigidbody>());
    joint->SetAnchor({0, 0.25f, 0});
    joint->SetAxis({0, 1, 0});
    joint->SetSwingAxis({0, 0, 1});
    ASSERT_TRUE(joint->Handle());
  }
  // The sideways velocity makes the chain swing, so the joints are loaded by more than a straight
  // fall.
  bones[3]->GetComponent<Rigidbody>()->AddForce({2, 0, 0}, ForceMode::VelocityChange);
  Step(150);
  for (int i = 1; i < 4; ++i) {
    const Transform& child = bones[i]->GetTransform();
    const Transform& parent = bones[i - 1]->GetTransform();
    // Measures between the two ends that met at the start, the child's top and the parent's
    // bottom, both in world space.
    const float gap = Vector3::Distance(child.TransformPoint({0, 0.25f, 0}), parent.TransformPoint({0, -0.25f, 0}));
    EXPECT_LT(gap, 0.05f) << "joint " << i;
  }
  EXPECT_LT(bones[0]->GetTransform().Position().y, 1.0f) << "the chain fell";
}

TEST_F(PhysicsScene, JointWaitsForTheConnectedBodyAndRebuildsWithIt) {
  GameObject& a = Bone(ctx, "A", {0, 0, 0});
  auto* joint = a.AddComponent<HingeJoint>();
  GameObject& b = ctx.Spawn("B");
  joint->SetConnectedBody(nullptr);
  EXPECT_TRUE(joint->Handle()) << "held to the world";
  b.SetActive(false);
  auto* rbB = b.AddComponent<Rigidbody>();
  joint->SetConnectedBody(rbB);
  EXPECT_FALSE(joint->Handle()) << "the connected body is not in the world yet";
  b.SetActive(true);
  Step();
  EXPECT_TRUE(joint->Handle());
  const JointId before = joint->Handle();
  // Bone already gave this object a capsule, so the sphere is a second collider, and the joint id
  // is expected to survive it.
  a.AddComponent<SphereCollider>();  // a's body is rebuilt with ... the first collider stays first
  Step();
  EXPECT_TRUE(joint->Handle());
  EXPECT_EQ(joint->Handle(), before) << "an unchanged body keeps its joint";
}

TEST_F(PhysicsScene, BrokenJointRemovesItsComponent) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& weight = Bone(ctx, "Weight", {0, 0, 0});
  weight.GetComponent<Rigidbody>()->SetMass(50);
  auto* joint = weight.AddComponent<FixedJoint>();
  // No connected body is set, so the joint holds the weight to the world. The component is gone
  // after the step, so joint must not be used from then on.
  joint->SetBreakForce(100);
  Step();
  EXPECT_EQ(weight.GetComponent<FixedJoint>(), nullptr) << "490 N of weight breaks a 100 N joint";
  Step(10);
  // Ten frames of 1/60 s in free fall cover about 0.14, just past the 0.1 asked for.
  EXPECT_LT(weight.GetTransform().Position().y, -0.1f);
}

TEST_F(PhysicsScene, JointWithoutRigidbodyWarnsOnce) {
  GameObject& o = ctx.Spawn("Loose");
  // The capture starts before the component is added, so a warning from any point up to the last
  // of the three steps is counted.
  LogCapture log;
  o.AddComponent<FixedJoint>();
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Warn), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "needs a Rigidbody"));
}

}  // namespace
}  // namespace engine::test

/*
 * Runs rigidbodies through the shared physics fixture and checks how body and transform stay in
 * step with each other. Dynamic bodies write their pose to the transform, kinematic ones take
 * theirs from it or from a requested move, and a transform set by hand counts as a teleport. Later
 * tests cover colliders added late, parented bodies, and bodies that are disabled or have no
 * physics system. Expected distances follow from a step of 1/60 s.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "physics_scene_fixture.h"

namespace engine::test {
namespace {

// The tolerance applies to each axis separately, not to the distance between the two points.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(PhysicsScene, DynamicBodyWritesItsPlacementBackEveryStep) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& ball = Ball("Ball", {0, 10, 0}, 0.5f, true);
  auto* rb = ball.GetComponent<Rigidbody>();
  rb->SetAngularVelocity({0, 0, 90});
  // Sixty steps make one second: the ball falls 0.5 * 9.81 = 4.905 units and turns 90 degrees at
  // 90 degrees per second. The tolerances leave room for the error of stepwise integration.
  Step(60);
  EXPECT_NEAR(ball.GetTransform().Position().y, 10.0f - 0.5f * 9.81f, 0.2f);
  EXPECT_EQ(ball.GetTransform().Position(), rb->Position());
  EXPECT_NEAR(Quaternion::Angle(ball.GetTransform().Rotation(), Quaternion::Identity()), 90.0f, 5.0f);
}

TEST_F(PhysicsScene, SettingTheTransformTeleportsAndKeepsTheVelocity) {
  GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f, true);
  auto* rb = ball.GetComponent<Rigidbody>();
  rb->SetVelocity({6, 0, 0});
  Step();
  // The first step has already moved the ball to x = 0.1. Setting the transform discards that, so
  // the next step starts from x = 0 and ends at 0.1 again, not at 0.2.
  ball.GetTransform().SetPosition({0, 50, 0});
  Step();
  ExpectNear(ball.GetTransform().Position(), {0.1f, 50, 0}, 1e-3f);  // one 1/60 s step at 6 units/s
  ExpectNear(rb->Velocity(), {6, 0, 0}, 1e-4f);
  rb->SetPosition({-5, 0, 0});
  ExpectNear(rb->Position(), {-5, 0, 0}, 1e-5f);  // SetPosition reaches the body at once
}

TEST_F(PhysicsScene, KinematicBodyFollowsItsTransformAndPushes) {
  GameObject& paddle = Box("Paddle", {-1.2f, 0, 0}, {1, 1, 1}, false);
  paddle.AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f, true);
  for (int i = 1; i <= 10; ++i) {
    // Moving 0.05 units per step amounts to 3 units/s, and the ball must pick up part of that
    // speed. After ten steps the paddle is at -1.2 + 0.5 = -0.7. Were the body merely teleported,
    // it would have no velocity to pass on.
    paddle.GetTransform().SetPosition({-1.2f + 0.05f * static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_NEAR(paddle.GetComponent<Rigidbody>()->Position().x, -0.7f, 1e-4f);
  EXPECT_GT(ball.GetComponent<Rigidbody>()->Velocity().x, 1.0f);
}

TEST_F(PhysicsScene, KinematicMovePositionCarriesTheTransformAfterTheStep) {
  GameObject& lift = Box("Lift", {0, 0, 0}, {1, 0.2f, 1}, false);
  auto* rb = lift.AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  rb->MovePosition({0, 1, 0});
  EXPECT_EQ(lift.GetTransform().Position(), Vector3{}) << "the transform moves with the step";
  Step();
  ExpectNear(lift.GetTransform().Position(), {0, 1, 0}, 1e-5f);
  Step();
  ExpectNear(rb->Position(), {0, 1, 0}, 1e-5f);  // stays: the written transform is no new move
}

TEST_F(PhysicsScene, KinematicToDynamicSwitchKeepsThePose) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& o = Box("Chair", {1, 2, 3}, {1, 1, 1}, false);
  o.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
  auto* rb = o.AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  // Gravity is on, yet a kinematic body must not fall during these steps.
  Step(5);
  ExpectNear(o.GetTransform().Position(), {1, 2, 3}, 1e-5f);
  rb->SetIsKinematic(false);
  // The pose is read before another step runs, so the switch itself has to carry it over; a later
  // write-back could not hide a reset to the origin.
  ExpectNear(rb->Position(), {1, 2, 3}, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(rb->Rotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);
  Step(5);
  EXPECT_LT(o.GetTransform().Position().y, 2.0f);
  EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsScene, ExplosionWithGravityOffSendsTheChairAway) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& chair = Box("Chair", {0, 0.5f, 0}, {1, 1, 1}, false);
  auto* rb = chair.AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  // The centre works out as (0, 0.5, 0) - (0, 0.5, 0.5) = (0, 0, -0.5), below and behind the
  // chair, so the push points towards +y and +z.
  rb->AddExplosionForce(10000, chair.GetTransform().Position() - Vector3{0, 0.5f, 0.5f}, 50);
  Step(30);
  const Vector3 p = chair.GetTransform().Position();
  EXPECT_GT(p.y, 0.5f) << "rises: pushed from below and behind, no gravity to bring it back";
  EXPECT_GT(p.z, 0.0f);
  EXPECT_GT(rb->Velocity().Magnitude(), 50.0f);
}

TEST_F(PhysicsScene, BodyWithoutColliderStillFalls) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& o = ctx.Spawn("Empty");
  o.AddComponent<Rigidbody>();
  // Half a second of free fall covers about 0.5 * 9.81 * 0.25 = 1.2 units, which is past the limit
  // of -1.
  Step(30);
  EXPECT_LT(o.GetTransform().Position().y, -1.0f);
  // The body moves but has no shape, so a ray straight down through it finds nothing.
  EXPECT_FALSE(Physics::Queries().Raycast({0, 10, 0}, {0, -1, 0}).has_value());
}

TEST_F(PhysicsScene, AddingAColliderLaterKeepsTheMotion) {
  GameObject& o = ctx.Spawn("Late");
  auto* rb = o.AddComponent<Rigidbody>();
  rb->SetVelocity({3, 0, 0});
  Step();
  // The body has already moved with its velocity set. Giving it a shape now must not restart it at
  // rest, and the check comes before any further step.
  o.AddComponent<SphereCollider>();
  ExpectNear(rb->Velocity(), {3, 0, 0}, 1e-4f);
  ASSERT_TRUE(o.GetComponent<SphereCollider>()->AttachedRigidbody() == rb);
  // The ray starts above the current position because the step has carried the object to about x =
  // 0.05.
  const auto hit = Physics::Queries().Raycast(o.GetTransform().Position() + Vector3{0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->rigidbody, rb);
}

TEST_F(PhysicsScene, ChildBodyKeepsItsOwnPoseWhenItsParentBodyMoves) {
  physics.World().SetGravity({0, -9.81f, 0});
  // The child is created first, so a write-back in creation order would handle it before its parent.
  GameObject& child = Ball("Child", {2, 2, 0}, 0.2f, true);
  child.GetComponent<Rigidbody>()->SetUseGravity(false);
  GameObject& parent = Ball("Parent", {0, 3, 0}, 0.2f, true);
  child.GetTransform().SetParent(&parent.GetTransform());
  // The parent falls about 1.2 units from y = 3. Were the child's pose written before the
  // parent's, the parent's write would then drag the child down by the same amount.
  Step(30);
  EXPECT_LT(parent.GetTransform().Position().y, 2.0f);
  ExpectNear(child.GetTransform().Position(), {2, 2, 0}, 1e-4f);
  ExpectNear(child.GetComponent<Rigidbody>()->Position(), {2, 2, 0}, 1e-4f);
}

TEST(RigidbodyWithoutSystem, IsHarmlessAndWarnsAtMostOnce) {
  // This test does without the fixture and its physics world, so it registers the component types
  // itself.
  RegisterPhysicsComponents(ComponentRegistry::Instance());
  EngineTestContext ctx;
  LogCapture log;
  GameObject& o = ctx.Spawn("Lonely");
  auto* rb = o.AddComponent<Rigidbody>();
  o.AddComponent<SphereCollider>();
  o.AddComponent<BoxCollider>();
  ctx.Step(3);
  // Three components and three steps may give one warning between them, or none, but not one each.
  EXPECT_LE(log.Count(LogLevel::Warn), 1);
  EXPECT_FALSE(rb->Body());
  // With no body to ask, the position is that of the transform.
  EXPECT_EQ(rb->Position(), o.GetTransform().Position());
}

TEST_F(PhysicsScene, CallsWithoutABodyWarnAndSettingsWait) {
  GameObject& o = ctx.Spawn("Off");
  auto* rb = o.AddComponent<Rigidbody>();
  // Disabling takes the body away: a force then has nothing to act on and warns with the object's
  // name, while the mass is kept by the component until a body exists again.
  rb->SetEnabled(false);
  LogCapture log;
  rb->AddForce({1, 0, 0});
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "'Off'"));
  rb->SetMass(4);
  rb->SetEnabled(true);
  EXPECT_EQ(physics.World().GetMass(rb->Body()), 4.0f) << "settings made while disabled apply when enabled";
}

}  // namespace
}  // namespace engine::test

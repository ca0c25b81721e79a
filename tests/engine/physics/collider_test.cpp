/*
 * Runs colliders in a small physics scene and observes them through raycasts, overlap queries,
 * reported contacts and the positions of falling bodies. Objects are built through the fixture or
 * ctx, changed through their components, and stepped where a change has to reach the simulation
 * before it is queried. The tests cover transform, scale, layer and centre changes, several
 * colliders on one object, late mesh data and switching to a trigger.
 */
#include "engine/physics/collider.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "physics_scene_fixture.h"

namespace engine::test {
namespace {

TEST_F(PhysicsScene, StaticColliderFollowsItsTransformAtTheNextStep) {
  GameObject& wall = Box("Wall", {0, 0, 0}, {1, 1, 1}, false);
  wall.GetTransform().SetPosition({5, 0, 0});
  Step();
  // The ray comes down at x = 5, where the wall stands only after the move. The top face of the
  // unit cube is at y = 0.5, and a hit on an object with no rigidbody reports a null one.
  const auto hit = Physics::Queries().Raycast({5, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, wall.GetComponent<BoxCollider>());
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
}

struct ScaleCase {
  const char* name;
  Vector3 scale;
  float probeX;  // the sphere (radius 0.5 at the origin) reaches this far along X exactly when scaled
  bool reaches;
};

// A sphere cannot stretch along a single axis, so the largest scale factor applies to the whole
// radius: scaling y by 3 gives 1.5, which reaches the probe at x = 1.4.
TEST_F(PhysicsScene, SphereGrowsByTheLargestAxisOfTheScale) {
  const ScaleCase cases[] = {
      {"unscaled", {1, 1, 1}, 0.9f, false},
      {"scaled 2 along x", {2, 1, 1}, 0.9f, true},
      {"scaled 3 along y also grows x", {1, 3, 1}, 1.4f, true},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = Ball("S", {0, 0, 0}, 0.5f, false);
    o.GetTransform().SetLocalScale(c.scale);
    Step();
    EXPECT_EQ(!Physics::Queries().OverlapSphere({c.probeX, 0, 0}, 0.01f).empty(), c.reaches);
    ctx.Rt().Destroy(&o);
    Step();
  }
}

TEST_F(PhysicsScene, CapsuleLiesAlongItsDirection) {
  for (CapsuleAxis axis : {CapsuleAxis::X, CapsuleAxis::Y, CapsuleAxis::Z}) {
    SCOPED_TRACE(static_cast<int>(axis));
    GameObject& o = ctx.Spawn("Capsule");
    auto* capsule = o.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.2f);
    capsule->SetHeight(3);
    capsule->SetDirection(axis);
    for (int i = 0; i < 3; ++i) {
      // The capsule extends past 1.4 along its own axis but just 0.2 across it, so exactly one of
      // the three probes may hit. The enum values have to match the vector indices 0 to 2 for this
      // comparison.
      Vector3 tip{};
      tip[i] = 1.4f;
      EXPECT_EQ(!Physics::Queries().OverlapSphere(tip, 0.01f).empty(), i == static_cast<int>(axis)) << "axis " << i;
    }
    // A capsule left over from the previous round would still answer the probe on its own axis and
    // fail the next round.
    ctx.Rt().Destroy(&o);
    Step();
  }
}

TEST_F(PhysicsScene, ColliderCentreAndLayerReachTheBody) {
  GameObject& o = Box("Offset", {0, 0, 0}, {1, 1, 1}, false);
  o.GetComponent<BoxCollider>()->SetCenter({0, 3, 0});
  // The new centre shows up in queries without a step, whereas the layer change below is followed
  // by one.
  EXPECT_TRUE(Physics::Queries().OverlapSphere({0, 0, 0}, 0.1f).empty());
  EXPECT_EQ(Physics::Queries().OverlapSphere({0, 3, 0}, 0.1f).size(), 1u);
  o.SetLayer(Layers::kGround);
  Step();
  // The last argument is a mask of layer bits, so the box must disappear for the old layer and be
  // found for the new one.
  EXPECT_EQ(Physics::Queries().OverlapSphere({0, 3, 0}, 0.1f, 1u << Layers::kDefault).size(), 0u);
  EXPECT_EQ(Physics::Queries().OverlapSphere({0, 3, 0}, 0.1f, Layers::GetMask({"Ground"})).size(), 1u);
}

// The first collider shapes the rigidbody's own body and the second gets a separate one, which
// still has to follow the fall. The sensor sits 3 units to the side, so the query at its place
// cannot pick up the ball instead.
TEST_F(PhysicsScene, SecondColliderOnARigidBodyRidesAlong) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& o = Ball("Body", {0, 5, 0}, 0.5f, true);
  auto* sensor = o.AddComponent<SphereCollider>();
  sensor->SetTrigger(true);
  sensor->SetCenter({3, 0, 0});
  EXPECT_EQ(o.GetComponent<SphereCollider>()->AttachedRigidbody(), o.GetComponent<Rigidbody>());
  EXPECT_EQ(sensor->AttachedRigidbody(), o.GetComponent<Rigidbody>());
  EXPECT_NE(sensor->Body(), o.GetComponent<Rigidbody>()->Body()) << "only the first collider shapes the body";
  Step(30);
  const float y = o.GetTransform().Position().y;
  EXPECT_LT(y, 4.0f);
  const auto found = Physics::Queries().OverlapSphere({3, y, 0}, 0.1f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], sensor);
}

// All three colliders overlap at the origin from the start, so any report between them would show
// up in the first two steps. The target box then proves that the silence is not just reporting
// being off.
TEST_F(PhysicsScene, PartsOfOneObjectNeverReportEachOther) {
  GameObject& limb = Ball("Limb", {0, 0, 0}, 0.3f, true, true);
  limb.AddComponent<BoxCollider>()->SetTrigger(true);
  auto* second = limb.AddComponent<SphereCollider>();
  second->SetTrigger(true);
  Step(2);
  EXPECT_TRUE(Take().empty());
  Box("Target", {0, 0, 0}, {1, 1, 1}, true);
  Step();
  EXPECT_FALSE(Take().empty()) << "the parts still report others";
}

TEST_F(PhysicsScene, MeshColliderWaitsForItsMeshAndBlocksOnItsTriangles) {
  GameObject& o = ctx.Spawn("Floor");
  // The capture has to exist before the component is added, or a warning logged while adding it
  // would be missed.
  LogCapture log;
  auto* mesh = o.AddComponent<MeshCollider>();
  EXPECT_EQ(log.Count(LogLevel::Warn), 0) << "an empty mesh is not an error yet";
  EXPECT_FALSE(mesh->Body());
  mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 1, 2, 0, 2, 3});
  ASSERT_TRUE(mesh->Body());
  // The quad lies at y = 0, so a ray from y = 3 travels 3 units. At x = z = 1 it meets the
  // diagonal shared by both triangles.
  const auto hit = Physics::Queries().Raycast({1, 3, 1}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, mesh);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
}

TEST_F(PhysicsScene, TriggerSwitchStopsBlocking) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false);
  GameObject& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f, true);
  Step(20);
  // The floor's top is at y = 0, so a ball of radius 0.5 rests with its centre at 0.5, give or
  // take a little solver error. Once the floor is a trigger, the centre drops below 0.
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);
  floor.GetComponent<BoxCollider>()->SetTrigger(true);
  Step(20);
  EXPECT_LT(ball.GetTransform().Position().y, 0.0f);
}

}  // namespace
}  // namespace engine::test

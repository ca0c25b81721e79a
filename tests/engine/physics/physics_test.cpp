/*
 * Checks the static Physics calls against small scenes: casts and overlaps with and without a
 * layer mask, objects destroyed earlier in the same frame, ignored layers, and use with no
 * PhysicsSystem at all. The query tests place boxes, run a step and then ask Physics::Queries(),
 * whose hits name the collider that was found.
 */
#include "engine/physics/physics.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "physics_scene_fixture.h"

namespace engine::test {
namespace {

struct ProbeCase {
  const char* name;
  float handleY;  // ground surface at 0
  bool hits;
};

TEST_F(PhysicsScene, GroundProbeFindsTheGroundLayerOnlyWithinItsReach) {
  GameObject& ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10}, false);
  ground.SetLayer(Layers::kGround);
  Box("Crate", {3, 0.5f, 0}, {1, 1, 1}, false);
  Step();
  const uint32_t mask = Layers::GetMask({"Ground"});
  // A 0.05 sphere cast down from 1 above the handle over at most 1.1.
  const ProbeCase cases[] = {
      {"resting 0.15 above", 0.15f, true}, {"sunk 0.5 below", -0.5f, true}, {"0.2 above", 0.2f, false},
      {"deeper than 1 below", -1.2f, false},
  };
  // The sphere's lowest reach is handleY + 1 - 1.1 - 0.05 = handleY - 0.15. That is 0 for 0.15,
  // just touching, but 0.05 above the ground for 0.2. For -1.2 the cast starts at -0.2, already
  // under the surface, and finds nothing.
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = Physics::Queries().SphereCast({0, c.handleY + 1.0f, 0}, 0.05f, {0, -1, 0}, 1.1f, mask);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (hit) {
      EXPECT_EQ(hit->collider, ground.GetComponent<BoxCollider>());
      EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f) << "the contact point on the ground";
    }
  }
  // The cast reaches down to y = 0.85, past the crate's top at 1 but short of the ground. The same
  // cast without a mask, below, does hit the crate.
  EXPECT_FALSE(Physics::Queries().SphereCast({3, 2, 0}, 0.05f, {0, -1, 0}, 1.1f, mask).has_value())
      << "the crate is not ground";
  EXPECT_TRUE(Physics::Queries().SphereCast({3, 2, 0}, 0.05f, {0, -1, 0}, 1.1f).has_value());
}

TEST_F(PhysicsScene, QueriesNoLongerFindADestroyedObjectInTheFrameItWasDestroyed) {
  // A crate stands on a floor; a new floor comes in the frame the crate's stage is destroyed.
  GameObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, false);
  Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false);
  Step();
  ASSERT_EQ(Physics::Queries().SphereCast({0, 2, 0}, 0.05f, {0, -1, 0}, 5)->collider,
            crate.GetComponent<BoxCollider>());
  // Destroy only marks the crate and its removal waits for the end of the frame, so the queries
  // themselves must skip it.
  ctx.Rt().Destroy(&crate);
  ASSERT_EQ(ctx.Rt().LastRemovedCount(), 0u) << "still in the world until the end of the frame";
  const auto cast = Physics::Queries().SphereCast({0, 2, 0}, 0.05f, {0, -1, 0}, 5);
  ASSERT_TRUE(cast.has_value());
  EXPECT_EQ(cast->collider->Name(), "Floor") << "the cast goes on through to what lies below";
  const auto ray = Physics::Queries().Raycast({0, 2, 0}, {0, -1, 0}, 5);
  ASSERT_TRUE(ray.has_value());
  EXPECT_EQ(ray->collider->Name(), "Floor");
  EXPECT_EQ(Physics::Queries().RaycastAll({0, 2, 0}, {0, -1, 0}, 5).size(), 1u);
  // The sphere spans y = 0.3 to 0.7, clear of the floor's top at 0.
  const auto overlaps = Physics::Queries().OverlapSphere({0, 0.5f, 0}, 0.2f);
  EXPECT_TRUE(overlaps.empty()) << "only the crate was there";
}

TEST_F(PhysicsScene, IgnoredLayersPassThroughEachOther) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10}, false);
  ground.SetLayer(Layers::kGround);
  // Set as (ground, default) and read back as (default, ground): the order of the two layers does
  // not matter.
  Physics::IgnoreLayerCollision(Layers::kGround, Layers::kDefault);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::kDefault, Layers::kGround));
  GameObject& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f, true);
  // Thirty frames of 1/60 s in free fall cover about 1.2, taking the ball from 0.5 to about -0.7.
  // Had the ground held it, it would still be at 0.5.
  Step(30);
  EXPECT_LT(ball.GetTransform().Position().y, -0.5f);
}

// Uses plain TEST, because the fixture would add a PhysicsSystem.
TEST(PhysicsWithoutSystem, QueriesWarnAndFindNothing) {
  LogCapture log;
  EXPECT_FALSE(Physics::Queries().Raycast({}, {0, -1, 0}).has_value());
  EXPECT_TRUE(Physics::Queries().OverlapSphere({}, 1).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "no PhysicsSystem"));
}

}  // namespace
}  // namespace engine::test

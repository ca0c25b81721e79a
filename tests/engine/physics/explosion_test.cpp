/*
 * Checks the push an explosion gives a body, first through the function ExplosionPush and then
 * through a PhysicsWorld. ExplosionPush takes the explosion, the body's centre of mass and its
 * bounds. Strength depends on the distance to the nearest point of the bounds, direction on the
 * centre of mass, and an empty result means the body is out of reach.
 */
#include "engine/physics/explosion.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_test_util.h"

namespace engine {
namespace {

struct FallOffCase {
  const char* name;
  float nearestDistance;  // from the centre to the body's bounds
  // Negative marks a case with no push at all, unlike 0 at exactly the radius, where a push of
  // zero length is returned.
  float expected;         // share of the full force
};

TEST(ExplosionPush, FallsOffLinearlyToTheNearestPointAndStopsAtTheRadius) {
  const FallOffCase cases[] = {
      {"centre inside the bounds", 0.0f, 1.0f}, {"quarter radius", 2.5f, 0.75f}, {"mid radius", 5.0f, 0.5f},
      {"at the radius", 10.0f, 0.0f},           {"beyond the radius", 10.5f, -1.0f},
  };
  for (const FallOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A unit box whose near face is `nearestDistance` along +X from the centre.
    const Vector3 lo{c.nearestDistance, -0.5f, -0.5f}, hi{c.nearestDistance + 1.0f, 0.5f, 0.5f};
    const auto push = ExplosionPush({.force = 100.0f, .center = {}, .radius = 10.0f}, (lo + hi) * 0.5f, lo, hi);
    if (c.expected < 0.0f) {
      EXPECT_FALSE(push.has_value());
      continue;
    }
    ASSERT_TRUE(push.has_value());
    EXPECT_NEAR(push->Magnitude(), 100.0f * c.expected, 1e-3f);
    if (c.expected > 0.0f && c.nearestDistance > 0.0f) {
      EXPECT_GT(push->x, 0.0f) << "pushes away from the centre";
    }
  }
}

TEST(ExplosionPush, ZeroRadiusGivesFullForceAtAnyDistance) {
  // The nearest point is 999 away and the force is still the full 7, so a zero radius switches the
  // fall-off off.
  const auto push = ExplosionPush({.force = 7.0f, .radius = 0.0f}, {1000, 0, 0}, {999, -1, -1}, {1001, 1, 1});
  ASSERT_TRUE(push.has_value());
  EXPECT_NEAR(push->Magnitude(), 7.0f, 1e-4f);
}

TEST(ExplosionPush, UpwardsModifierAimsFromBelowTheCentreWithoutChangingStrength) {
  const Vector3 lo{4.5f, -0.5f, -0.5f}, hi{5.5f, 0.5f, 0.5f};
  const ExplosionDef flat{.force = 10.0f, .center = {}, .radius = 20.0f};
  ExplosionDef lifted = flat;
  // The modifier moves only the point the push is aimed from. The fall-off is still measured from
  // the real centre: 1 - 4.5/20 = 0.775, so both pushes are 7.75 long.
  lifted.upwardsModifier = 5.0f;
  const auto a = ExplosionPush(flat, {5, 0, 0}, lo, hi);
  const auto b = ExplosionPush(lifted, {5, 0, 0}, lo, hi);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->y, 0.0f, 1e-5f);
  EXPECT_NEAR(b->x, b->y, 1e-4f) << "aimed from (0,-5,0) at (5,0,0): 45 degrees up";
  EXPECT_NEAR(a->Magnitude(), b->Magnitude(), 1e-4f);
}

TEST(ExplosionPush, CentreAtTheCentreOfMassPushesStraightUp) {
  // There is no direction from a point to itself, so up is the fallback. The centre lies inside
  // the bounds, which keeps the full force of 3.
  const auto push = ExplosionPush({.force = 3.0f, .center = {1, 1, 1}, .radius = 5.0f}, {1, 1, 1}, {0, 0, 0}, {2, 2, 2});
  ASSERT_TRUE(push.has_value());
  EXPECT_EQ(*push, (Vector3{0, 3, 0}));
}

TEST(AddExplosionForce, ImpulseModeChangesVelocityByTheFallenOffAmount) {
  PhysicsWorld world;
  world.SetGravity({});
  // Unit sphere (mass 1) whose nearest point is 4 from the centre: 60% of 10 over radius 10.
  const BodyId near = world.CreateBody(testing::Ball({5, 0, 0}, 1.0f));
  // The nearest point of this sphere is 11 away, outside the radius of 10, so its velocity stays
  // exactly zero.
  const BodyId far = world.CreateBody(testing::Ball({0, 0, 12}, 1.0f));
  const ExplosionDef blast{.force = 10.0f, .center = {}, .radius = 10.0f};
  world.AddExplosionForce(near, blast, ForceMode::Impulse);
  world.AddExplosionForce(far, blast, ForceMode::Impulse);
  EXPECT_NEAR(world.GetVelocity(near).x, 6.0f, 0.05f);
  EXPECT_EQ(world.GetVelocity(far), Vector3{});
}

}  // namespace
}  // namespace engine

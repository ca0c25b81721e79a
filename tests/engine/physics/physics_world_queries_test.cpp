/*
 * Checks rays, sphere casts and overlap tests against known geometry. Most tests share a fixture
 * with a row of three bodies on different layers, and the last two build their own small worlds.
 * None of them steps the simulation, so bodies stay exactly where they were created and the
 * queries must see creation and disabling at once. Expected distances follow from the centres and
 * the ball radius of 0.5.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "physics_test_util.h"

namespace engine {
namespace {

using testing::Ball;
using testing::TriggerBox;

class PhysicsWorldQueries : public ::testing::Test {
 protected:
  // Along +X: a solid ball on layer 1 at x=5, a trigger on layer 2 at x=10, a ball on layer 3 at x=15.
  void SetUp() override {
    BodyDef near = Ball({5, 0, 0});
    near.layer = 1;
    BodyDef zone = TriggerBox({10, 0, 0});
    zone.layer = 2;
    BodyDef far = Ball({15, 0, 0});
    far.layer = 3;
    // Static, unlike the near ball, so the row also shows that queries find bodies of different
    // types.
    far.type = BodyType::Static;
    // Created far first so that id order differs from distance order.
    farBall = world.CreateBody(far);
    trigger = world.CreateBody(zone);
    nearBall = world.CreateBody(near);
  }
  PhysicsWorld world;
  BodyId nearBall, trigger, farBall;
};

struct MaskCase {
  const char* name;
  // Bit n admits layer n, so layers 1 and 2 together are 2 | 4 = 6.
  LayerMask mask;
  QueryTriggers triggers;
  std::vector<int> expected;  // 0 near ball, 1 trigger, 2 far ball, nearest first
};

TEST_F(PhysicsWorldQueries, RaycastAllIsSortedAndFilteredByMaskAndTriggers) {
  const MaskCase cases[] = {
      {"everything", kAllLayers, QueryTriggers::Collide, {0, 1, 2}},
      {"no triggers", kAllLayers, QueryTriggers::Ignore, {0, 2}},
      {"layer 3 only", 1u << 3, QueryTriggers::Collide, {2}},
      {"layers 1 and 2", (1u << 1) | (1u << 2), QueryTriggers::Collide, {0, 1}},
      {"layer 2 without triggers", 1u << 2, QueryTriggers::Ignore, {}},
      {"nothing", 0u, QueryTriggers::Collide, {}},
  };
  const BodyId ids[] = {nearBall, trigger, farBall};
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hits = world.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, c.mask, c.triggers);
    // A fatal check, since the loop below indexes the expected list by the number of hits.
    ASSERT_EQ(hits.size(), c.expected.size());
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].body, ids[c.expected[i]]);
    // The single-hit query must agree with the head of the sorted list, and be empty exactly when
    // the list is.
    const auto first = world.Raycast({0, 0, 0}, {1, 0, 0}, 100, c.mask, c.triggers);
    ASSERT_EQ(first.has_value(), !c.expected.empty());
    if (first) {
      EXPECT_EQ(first->body, ids[c.expected[0]]);
    }
  }
}

TEST_F(PhysicsWorldQueries, RaycastReportsPointNormalDistanceAndStopsAtItsLength) {
  const auto hit = world.Raycast({0, 0, 0}, {2, 0, 0});  // direction need not be unit
  ASSERT_TRUE(hit.has_value());
  // The ball's near surface is at 5 - 0.5 = 4.5. Measured in multiples of the direction, whose
  // length is 2, the result would be 2.25.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
  // Ends 0.1 short of the surface.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 4.4f).has_value());
  // A length of 9 passes the near ball but ends before the trigger centred at 10.
  EXPECT_EQ(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 9.0f).size(), 1u);
}

TEST_F(PhysicsWorldQueries, SphereCastHitsWhatARayMissesWithTheContactPoint) {
  // 0.7 above the balls' axis: a ray passes over the near ball (radius 0.5), a 0.3 sphere touches it.
  EXPECT_FALSE(world.Raycast({0, 0.7f, 0}, {1, 0, 0}, 100, 1u << 1).has_value());
  // The radii add up to 0.8, more than the 0.7 offset, so the sphere touches.
  const auto hit = world.SphereCast({0, 0.7f, 0}, 0.3f, {1, 0, 0}, 100, 1u << 1);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, nearBall);
  // The contact lies on the ball's surface, on the line between the two centres.
  EXPECT_NEAR(Vector3::Distance(hit->point, {5, 0, 0}), 0.5f, 0.02f);
  EXPECT_NEAR(Vector3::Distance(hit->point, Vector3{5, 0, 0} + hit->normal * 0.5f), 0.0f, 0.02f);
  // The normal points from the ball towards the cast sphere; its y is about 0.7 / 0.8 = 0.875.
  EXPECT_GT(hit->normal.y, 0.5f);
  // The distance is how far the sphere's centre travels: 5 - sqrt(0.8² - 0.7²), about 4.61.
  EXPECT_LT(hit->distance, 5.0f);
}

TEST_F(PhysicsWorldQueries, CastsStartingInsideAColliderDoNotHitIt) {
  // Leaving through the surface from inside does not count as a hit.
  EXPECT_FALSE(world.Raycast({5, 0, 0}, {0, 1, 0}, 10).has_value());
  EXPECT_FALSE(world.SphereCast({5, 0, 0}, 0.1f, {0, 1, 0}, 10).has_value());
  // Triggers are ignored because the zone at x=10 would otherwise be hit before the far ball.
  const auto through = world.SphereCast({5, 0, 0}, 0.1f, {1, 0, 0}, 20, kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(through.has_value()) << "it still finds what lies beyond";
  EXPECT_EQ(through->body, farBall);
}

TEST_F(PhysicsWorldQueries, OverlapsFindBodiesInIdOrderWithTheSameFilters) {
  // The sphere spans x from 4 to 16 and reaches all three; the far ball comes first because it was
  // created first.
  EXPECT_EQ(world.OverlapSphere({10, 0, 0}, 6), (std::vector<BodyId>{farBall, trigger, nearBall}));
  EXPECT_EQ(world.OverlapSphere({10, 0, 0}, 6, kAllLayers, QueryTriggers::Ignore), (std::vector<BodyId>{farBall, nearBall}));
  EXPECT_EQ(world.OverlapSphere({10, 0, 0}, 6, 1u << 3), (std::vector<BodyId>{farBall}));
  EXPECT_TRUE(world.OverlapSphere({10, 3, 0}, 1).empty());
  // The sizes are half extents: the box spans x from 4.5 to 10.5. Read as full sizes it would span
  // 6 to 9 and reach neither body.
  EXPECT_EQ(world.OverlapBox({7.5f, 0, 0}, {3, 0.1f, 0.1f}), (std::vector<BodyId>{trigger, nearBall}));
  // Turned 90 degrees about Z the long box points up and misses both.
  EXPECT_TRUE(world.OverlapBox({7.5f, 0, 0}, {3, 0.1f, 0.1f}, Quaternion::Euler(0, 0, 90)).empty());
}

TEST_F(PhysicsWorldQueries, ZeroSizedBoxFindsOnlyWhatCoversItsCentre) {
  // Zero extents are valid and act as a point test, whereas a negative extent is refused.
  EXPECT_EQ(world.OverlapBox({5, 0, 0}, {0, 0, 0}), (std::vector<BodyId>{nearBall}));
  EXPECT_TRUE(world.OverlapBox({6, 0, 0}, {0, 0, 0}).empty());
}

TEST_F(PhysicsWorldQueries, BadQueryArgumentsWarnAndFindNothing) {
  LogCapture log;
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}).has_value());
  EXPECT_TRUE(world.RaycastAll({NAN, 0, 0}, {1, 0, 0}).empty());
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0, {1, 0, 0}).has_value());
  EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, -1).empty());
  EXPECT_TRUE(world.OverlapBox({0, 0, 0}, {-1, 1, 1}).empty());
  // One warning for each of the five calls above, so no bad argument passes silently.
  EXPECT_EQ(log.Count(LogLevel::Warn), 5);
}

TEST(PhysicsWorldQueriesMesh, RaycastAllReportsAMeshOnceAtItsNearestCrossing) {
  PhysicsWorld world;
  // Two parallel squares of one static mesh, at x = 1 and x = 2.
  std::vector<Vector3> v;
  // Vertices 0 to 3 form the square at x=1 and 4 to 7 the one at x=2; the indices cut each into
  // two triangles.
  for (float x : {1.0f, 2.0f})
    for (Vector3 c : {Vector3{x, -1, -1}, Vector3{x, 1, -1}, Vector3{x, 1, 1}, Vector3{x, -1, 1}}) v.push_back(c);
  const BodyId mesh = world.CreateBody({.shape = {.type = ShapeType::StaticMesh, .vertices = v,
                                                  .indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}}});
  // y and z differ so that the ray stays off the diagonal y = z, where the two triangles of a
  // square meet.
  const auto hits = world.RaycastAll({0, 0.1f, 0.2f}, {1, 0, 0}, 10);
  // The ray crosses both squares, yet a body yields a single hit, at distance 1 and not 2.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].body, mesh);
  EXPECT_NEAR(hits[0].distance, 1.0f, 1e-3f);
}

TEST(PhysicsWorldQueriesDisabled, DisabledBodiesAreNotFound) {
  PhysicsWorld world;
  const BodyId id = world.CreateBody(Ball({}));
  world.SetEnabled(id, false);
  // The sphere would contain the ball; disabling hides it without a step in between.
  EXPECT_TRUE(world.OverlapSphere({}, 1).empty());
  EXPECT_FALSE(world.SphereCast({-5, 0, 0}, 0.2f, {1, 0, 0}).has_value());
}

}  // namespace
}  // namespace engine

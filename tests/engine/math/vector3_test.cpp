/*
 * Checks the 3D vector operations on hand-worked cases and ties their sign conventions to
 * Quaternion::AngleAxis, so that cross products, signed angles and turns agree on which way is
 * positive. Zero, tiny, parallel and opposite vectors are included because dividing by a length or
 * taking an arc cosine breaks down there.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "tests/engine/math/math_expect.h"

namespace {

using namespace engine;
using mathtest::Near;

// The products cycle X, Y, Z, and swapping the factors flips the sign. Lengths multiply, so 2
// times 3 gives 6, and parallel vectors give zero.
TEST(Vector3, CrossFollowsTheAxesCycle) {
  const struct {
    Vector3 a, b, want;
  } cases[] = {
      {Vector3::Right(), Vector3::Up(), Vector3::Forward()}, {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
      {Vector3::Forward(), Vector3::Right(), Vector3::Up()}, {Vector3::Up(), Vector3::Right(), Vector3::Back()},
      {{2, 0, 0}, {0, 3, 0}, {0, 0, 6}},                     {{1, 2, 3}, {2, 4, 6}, Vector3::Zero()},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Vector3::Cross(c.a, c.b), c.want)) << ::testing::PrintToString(c.a) << " x "
                                                         << ::testing::PrintToString(c.b);
  }
}

TEST(Vector3, CrossAgreesWithThePositiveTurnAboutItsResult) {
  // Turning a by a positive angle about Cross(a, b) moves it towards b.
  const Vector3 a{1, 0.5f, -0.25f};
  const Vector3 b{-0.3f, 1, 0.8f};
  Vector3 axis = Vector3::Cross(a, b);
  // The axis is passed without being normalized, as AngleAxis takes an axis of any length.
  Vector3 turned = Quaternion::AngleAxis(Vector3::Angle(a, b), axis) * a;
  EXPECT_TRUE(Near(turned.Normalized(), b.Normalized(), 1e-4f));
}

TEST(Vector3, AngleIsUnsignedInDegrees) {
  const struct {
    Vector3 a, b;
    float want;
  } cases[] = {
      {Vector3::Right(), Vector3::Up(), 90},   {Vector3::Right(), Vector3::Left(), 180}, {Vector3::Right(), {1, 1, 0}, 45},
      {{3, 0, 0}, {0.5f, 0, 0}, 0},            {Vector3::Up(), {0, -1, 1}, 135},         {Vector3::Zero(), Vector3::Up(), 0},
      {{1, 2, 3}, {1, 2, 3}, 0},               {Vector3::Right(), {1, 1e-4f, 0}, 0.0057296f},
      {Vector3::Right(), {-1, 1e-4f, 0}, 179.99427f},
  };
  for (const auto& c : cases) {
    float got = Vector3::Angle(c.a, c.b);
    // The pair at 179.99427 degrees has a cosine that rounds to -1, so like the one at 0.0057 it
    // needs more than an arc cosine to come out right.
    EXPECT_NEAR(got, c.want, 1e-4f) << ::testing::PrintToString(c.a) << " to " << ::testing::PrintToString(c.b);
    EXPECT_NEAR(Vector3::Angle(c.b, c.a), got, 1e-5f);
  }
}

// The axis only picks the sign: looking along the opposite axis turns 90 into -90, and so does
// swapping the two vectors.
TEST(Vector3, SignedAngleIsPositiveForATurnAboutTheAxis) {
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Up(), Vector3::Forward()), 90, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Up(), Vector3::Back()), -90, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Up(), Vector3::Right(), Vector3::Forward()), -90, 1e-3f);
  const Vector3 axes[] = {Vector3::Forward(), Vector3::Up(), {1, -2, 0.5f}};
  const float angles[] = {-170, -90, -10, 5, 45, 135, 179};
  for (Vector3 axis : axes) {
    // start is perpendicular to the axis, so the angle between start and end equals the turn. The
    // angles stop short of 180, where both signs describe the same end.
    Vector3 start = Vector3::Cross(axis, {0.2f, 0.7f, -0.4f}).Normalized();
    for (float angle : angles) {
      Vector3 end = Quaternion::AngleAxis(angle, axis) * start;
      EXPECT_NEAR(Vector3::SignedAngle(start, end, axis), angle, 1e-2f)
          << angle << " about " << ::testing::PrintToString(axis);
    }
  }
}

TEST(Vector3, ProjectKeepsTheComponentAlongTheNormal) {
  const struct {
    Vector3 v, onto, want;
  } cases[] = {
      {{3, 4, 0}, Vector3::Right(), {3, 0, 0}}, {{3, 4, 0}, {0, 2, 0}, {0, 4, 0}},   {{3, 4, 0}, {0, -1, 0}, {0, 4, 0}},
      {{1, 1, 1}, {1, 1, 0}, {1, 1, 0}},        {{1, 2, 3}, Vector3::Zero(), Vector3::Zero()},
      {{0, 0, 5}, Vector3::Right(), Vector3::Zero()},
  };
  for (const auto& c : cases) {
    // The length and sign of onto must cancel out: (3, 4, 0) onto (0, 2, 0) is 8 / 4 times (0, 2,
    // 0), which gives (0, 4, 0), the same as for (0, -1, 0).
    EXPECT_TRUE(Near(Vector3::Project(c.v, c.onto), c.want)) << ::testing::PrintToString(c.v) << " onto "
                                                             << ::testing::PrintToString(c.onto);
    // The two parts have to add up to v even for a zero normal, where Project gives zero and
    // ProjectOnPlane therefore has to return v whole.
    EXPECT_TRUE(Near(Vector3::Project(c.v, c.onto) + Vector3::ProjectOnPlane(c.v, c.onto), c.v));
  }
}

TEST(Vector3, ReflectMirrorsAcrossThePlane) {
  // The component along the normal is -1, and subtracting it twice turns it into +1 while x stays
  // as it was.
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
  EXPECT_TRUE(Near(Vector3::Reflect({0, 0, 2}, Vector3::Back()), {0, 0, -2}));
}

TEST(Vector3, NormalizedOfATinyVectorIsZero) {
  EXPECT_TRUE(Near(Vector3{3, 0, 4}.Normalized(), {0.6f, 0, 0.8f}));
  EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
}

TEST(Vector3, MoveTowardsAndClampMagnitudeLimitTheLength) {
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), {10, 0, 0}, 3), {3, 0, 0}));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), {1, 0, 0}, 3), {1, 0, 0}));
  // Start and target coincide here, so the distance is 0 and must not be divided by.
  EXPECT_TRUE(Near(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 3), {1, 1, 1}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0.6f, 0.8f}, 5), {0, 0.6f, 0.8f}));
}

TEST(Vector3, SmoothDampReachesTheTargetOnEveryAxis) {
  Vector3 x{0, 10, -5};
  const Vector3 target{4, 0, 5};
  Vector3 velocity;
  // 300 frames make 5 seconds, 25 times the smoothing time, which leaves ample room to settle.
  // velocity lives outside the loop so that each call starts from what the last one left in it.
  for (int frame = 0; frame < 300; ++frame) x = Vector3::SmoothDamp(x, target, velocity, 0.2f, 1.0f / 60.0f);
  EXPECT_TRUE(Near(x, target, 1e-3f));
}

}  // namespace

/*
 * Checks quaternion turns in degrees, with +X right, +Y up and +Z forward, first against
 * hand-worked vectors and then against one another. Euler and AngleAxis are pinned to known
 * results and then serve as the reference for reading angles back, LookRotation, FromToRotation,
 * Slerp and the other operations. Turns are compared through SameRotation rather than by
 * component, because q and -q rotate alike and one turn can be written with several sets of Euler
 * angles. The tests share no state, so they can run in any order.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/math_expect.h"

namespace {

using namespace engine;
using mathtest::Near;
using mathtest::SameAngle;
using mathtest::SameRotation;
using mathtest::Unit;

// One Euler turn in degrees, a vector to apply it to and the vector that has to come out. A turn
// keeps length, so v and want are equally long.
struct TurnCase {
  Vector3 euler;
  Vector3 v;
  Vector3 want;
};

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
  const TurnCase cases[] = {
      // A positive angle about +Z turns +X towards +Y.
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
      {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
      {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
      // Order matters: Z first carries +X to +Y, then X carries +Y to +Z.
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
      // Z first carries +X to +Y, which Y then leaves alone.
      {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
      // X first carries +Z to -Y, which Y then leaves alone.
      {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
      {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
      {{0, 0, 360}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const TurnCase& c : cases) {
    Quaternion q = Quaternion::Euler(c.euler);
    // A tolerance is needed even for the 360 case: its half angle is 180 degrees, and the sine of
    // that is not exactly 0 in float.
    EXPECT_TRUE(Near(q * c.v, c.want, 1e-5f)) << "Euler" << ::testing::PrintToString(c.euler);
    EXPECT_TRUE(Unit(q));
  }
}

TEST(Quaternion, EulerIsTheProductYTimesXTimesZ) {
  const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 95}, {80, -30, 200}};
  for (Vector3 e : angles) {
    // The right factor acts first, so reading the product from right to left gives Z, X, Y, the
    // order the vectors in the previous test show. Swapping two factors gives a different turn for
    // these angles.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) * Quaternion::AngleAxis(e.x, Vector3::Right()) *
                          Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << ::testing::PrintToString(e);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), composed));
  }
}

TEST(Quaternion, EulerAnglesReadBackInRangeAndRoundTripOverAGrid) {
  // x stops at 75 degrees, well short of the poles at +-90 where y and z can no longer be told
  // apart. y and z run past a whole turn on purpose, so that wrapping is exercised too. The steps
  // are whole numbers, exact in float, so both ends of each range are reached.
  for (float x = -75.0f; x <= 75.0f; x += 15.0f) {
    for (float y = -180.0f; y <= 540.0f; y += 45.0f) {
      for (float z = -360.0f; z <= 360.0f; z += 40.0f) {
        Quaternion q = Quaternion::Euler(x, y, z);
        Vector3 e = q.EulerAngles();
        SCOPED_TRACE(::testing::Message() << "Euler(" << x << ", " << y << ", " << z << ") read back "
                                          << ::testing::PrintToString(e));
        for (int i = 0; i < 3; ++i) {
          // Read-back angles lie in [0, 360), so x = -75 comes back as 285. The fatal assertions
          // end the test at the first bad grid point instead of reporting thousands of them.
          ASSERT_GE(e[i], 0.0f);
          ASSERT_LT(e[i], 360.0f);
        }
        // Adding 360 to one Euler angle negates all four components, so wrapped angles can rebuild
        // -q. That is the same turn, which is why a component-wise comparison would not do here.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f));
        // With |x| < 90 the angles are unique up to whole turns, so the numbers come back too.
        ASSERT_TRUE(SameAngle(e.x, x, 0.01f));
        ASSERT_TRUE(SameAngle(e.y, y, 0.01f));
        ASSERT_TRUE(SameAngle(e.z, z, 0.01f));
      }
    }
  }
}

// For x between 90 and 270 the numbers that went in need not come out, so just the turn and the
// range of x are checked. For example (120, 30, 40) is the same turn as (60, 210, 220).
TEST(Quaternion, EulerAnglesPastTheTopPickAnEquivalentTurn) {
  // x in (90, 270) has a twin with x' = 180 - x, y + 180, z + 180; any twin is right.
  const Vector3 angles[] = {{120, 30, 40}, {200, -10, 300}, {179, 0, 0}, {91, 45, 45}};
  for (Vector3 a : angles) {
    Quaternion q = Quaternion::Euler(a);
    Vector3 e = q.EulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f)) << ::testing::PrintToString(a);
    // The accepted range is -90 to 90 after wrapping into [0, 360): an input x of 200 has the twin
    // -20, which reads back as 340.
    EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << "x read back as " << e.x;
  }
}

// Covers both poles, angles just short of them, and 270 as another name for -90. Close to a pole a
// small rounding error can move y and z a long way in opposite or equal amounts while the turn
// stays the same.
TEST(Quaternion, EulerAnglesAtTheGimbalEdgesKeepTheTurn) {
  const Vector3 angles[] = {
      {90, 0, 0},     {90, 30, 20},   {90, -50, 170}, {-90, 0, 0},    {-90, 30, 20},
      {-90, 200, 10}, {270, 10, 10},  {89.9f, 30, 20}, {-89.9f, 30, 20}, {89.5f, 10, 80},
      {89.0f, -60, 45},
  };
  for (Vector3 a : angles) {
    Quaternion q = Quaternion::Euler(a);
    Vector3 e = q.EulerAngles();
    SCOPED_TRACE(::testing::Message() << "Euler" << ::testing::PrintToString(a) << " read back "
                                      << ::testing::PrintToString(e));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f));
    // x is the one angle compared with its input, because it stays well defined at a pole. y and z
    // are judged through the rebuilt turn above.
    EXPECT_TRUE(SameAngle(e.x, a.x, 0.01f));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

TEST(Quaternion, EulerAnglesAtAPolePutTheWholeTurnIntoY) {
  // At x = 90 only y - z is defined, at x = -90 only y + z; z reads back as 0.
  const struct {
    Vector3 euler;
    float wantY;
  } cases[] = {
      {{90, 30, 20}, 10},  {{90, 0, 45}, 315}, {{90, 200, 10}, 190},
      {{-90, 30, 20}, 50}, {{-90, 0, 45}, 45}, {{270, 100, 300}, 40},
  };
  for (const auto& c : cases) {
    // Worked through: (90, 30, 20) gives 30 - 20 = 10, (90, 0, 45) gives -45, which wraps to 315,
    // and (270, 100, 300) is the -90 pole, so 100 + 300 = 400 wraps to 40.
    Vector3 e = Quaternion::Euler(c.euler).EulerAngles();
    EXPECT_TRUE(SameAngle(e.y, c.wantY, 0.01f)) << ::testing::PrintToString(c.euler);
    // This comparison is exact, so a z that is merely tiny, such as 1e-6, fails.
    EXPECT_EQ(e.z, 0.0f) << ::testing::PrintToString(c.euler);
  }
}

TEST(Quaternion, EulerAnglesCloseToTheGimbalEdgesKeepTheTurn) {
  // Within a fraction of a degree of x = +-90 the read-back must still give the same turn.
  for (float pole : {90.0f, -90.0f}) {
    // dx crosses the pole, so x reaches about 90.6, whose twin is about 89.4. The angles may
    // therefore differ from the input, and the check is on the turn alone. Adding 0.01 repeatedly
    // gathers rounding error, so dx may miss 0 itself; the exact poles have their own tests above.
    for (float dx = -0.6f; dx <= 0.6f; dx += 0.01f) {
      for (float y = 0.0f; y < 360.0f; y += 37.0f) {
        for (float z = 0.0f; z < 360.0f; z += 53.0f) {
          Quaternion q = Quaternion::Euler(pole + dx, y, z);
          ASSERT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.01f))
              << "Euler(" << pole + dx << ", " << y << ", " << z << ")";
        }
      }
    }
  }
}

// Floats just below 360 are about 3e-5 apart, so wrapping -1e-5 by simply adding 360 rounds to 360
// itself and breaks the half-open range. With -1e-4 the sum still lands below 360, so both sides
// of that rounding limit are covered.
TEST(Quaternion, EulerAnglesOfTinyNegativeTurnsStayBelow360) {
  const Vector3 angles[] = {{0, 0, -1e-5f}, {-1e-5f, 0, 0}, {0, -1e-5f, 0}, {-1e-4f, -1e-4f, -1e-4f}};
  for (Vector3 a : angles) {
    Vector3 e = Quaternion::Euler(a).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f) << ::testing::PrintToString(a);
      EXPECT_LT(e[i], 360.0f) << ::testing::PrintToString(a);
    }
  }
}

// The 120 degree turn about (1, 1, 1) cycles the axes, +X to +Y to +Z and back to +X, so it
// involves all three axis components at once.
TEST(Quaternion, AngleAxisTurnsByTheLeftHandRule) {
  const struct {
    float angle;
    Vector3 axis;
    Vector3 v;
    Vector3 want;
  } cases[] = {
      {90, Vector3::Forward(), Vector3::Right(), Vector3::Up()},
      {90, Vector3::Up(), Vector3::Forward(), Vector3::Right()},
      {90, Vector3::Right(), Vector3::Up(), Vector3::Forward()},
      {-90, Vector3::Forward(), Vector3::Right(), Vector3::Down()},
      {90, {0, 0, 5}, Vector3::Right(), Vector3::Up()},  // the axis need not be unit length
      {180, Vector3::Up(), Vector3::Right(), Vector3::Left()},
      {360, Vector3::Up(), Vector3::Right(), Vector3::Right()},
      {120, {1, 1, 1}, Vector3::Right(), Vector3::Up()},
      {45, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},  // no axis: no turn
  };
  for (const auto& c : cases) {
    Quaternion q = Quaternion::AngleAxis(c.angle, c.axis);
    EXPECT_TRUE(Near(q * c.v, c.want)) << c.angle << " about " << ::testing::PrintToString(c.axis);
    // This also covers the zero axis, where dividing by the axis length would give NaN instead of
    // a unit quaternion.
    EXPECT_TRUE(Unit(q));
  }
}

// The angle comes back in [0, 180], with the axis flipped where needed: 300 about +Y reads back as
// 60 about -Y, and -60 about +X as 60 about -X.
TEST(Quaternion, ToAngleAxisReadsBackTheTurn) {
  const struct {
    float angle;
    Vector3 axis;
    float want;  ///< the short way round, [0, 180]
  } cases[] = {
      {30, Vector3::Up(), 30},      {170, {1, 2, -2}, 170}, {90, Vector3::Back(), 90},
      {-60, Vector3::Right(), 60},  {300, Vector3::Up(), 60}, {190, Vector3::Forward(), 170},
  };
  for (const auto& c : cases) {
    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
    // The angle alone would not reveal an axis with the wrong sign, so the pair is turned back
    // into a quaternion and compared with the input.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(angle, axis), Quaternion::AngleAxis(c.angle, c.axis)));
    EXPECT_NEAR(angle, c.want, 1e-3f) << c.angle << " about " << ::testing::PrintToString(c.axis);
    EXPECT_NEAR(axis.Magnitude(), 1.0f, 1e-5f);
  }
  // Starting from -1 makes the check fail if the call leaves the angle unwritten. The identity has
  // no axis of its own, and the convention tested here is +X, which keeps the result a usable unit
  // vector.
  float angle = -1.0f;
  Vector3 axis;
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_TRUE(Near(axis, Vector3::Right()));
}

// Forward has priority and is met exactly, while up is followed only as far as a right angle to
// forward allows. Neither input has to be unit length, nor do they have to be perpendicular.
TEST(Quaternion, LookRotationPointsForwardAndKeepsUpAsCloseAsPossible) {
  const struct {
    Vector3 forward;
    Vector3 up;
  } cases[] = {
      {Vector3::Forward(), Vector3::Up()}, {Vector3::Right(), Vector3::Up()}, {Vector3::Back(), Vector3::Up()},
      {Vector3::Left(), Vector3::Up()},    {{1, 1, 0}, Vector3::Up()},        {{0.3f, -2, 5}, Vector3::Up()},
      {{-1, 0, -1}, Vector3::Up()},        {Vector3::Forward(), Vector3::Right()},
      {{0, 0, -3}, {0, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "forward " << ::testing::PrintToString(c.forward) << " up "
                                      << ::testing::PrintToString(c.up));
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Unit(q));
    EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
    Vector3 up = q * Vector3::Up();
    // The wanted up is the part of c.up at right angles to forward. For forward (1, 1, 0) and up
    // +Y that is (-0.5, 0.5, 0), normalized to about (-0.71, 0.71, 0).
    Vector3 wantUp = Vector3::ProjectOnPlane(c.up, c.forward).Normalized();
    EXPECT_TRUE(Near(up, wantUp));
  }
  // Called without an up vector. Looking back has to be a half turn about Y, which sends right to
  // left; a half turn about X would also face back but would leave right in place and turn up
  // over.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Back()) * Vector3::Right(), Vector3::Left()));
}

TEST(Quaternion, LookRotationRebuildsATurnFromTheAxesItCarries) {
  // Large turns about each axis reach every branch of the matrix-to-quaternion step.
  const Quaternion turns[] = {
      Quaternion::AngleAxis(160, Vector3::Right()),   Quaternion::AngleAxis(160, Vector3::Up()),
      Quaternion::AngleAxis(160, Vector3::Forward()), Quaternion::AngleAxis(-170, {1, 0.2f, 0.1f}),
      Quaternion::AngleAxis(175, {0.1f, -1, 0.3f}),   Quaternion::AngleAxis(150, {0.2f, 0.1f, -1}),
      Quaternion::Euler(10, 20, 30),                  Quaternion::Euler(-80, 250, 100),
  };
  for (Quaternion q : turns) {
    // Forward and up together fix the whole turn, since the third axis is their cross product. A
    // turn of 160 degrees has the matrix trace 1 + 2cos(160), about -0.88, so w is small and
    // another component has to lead the conversion; Euler(10, 20, 30) has a positive trace.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(q * Vector3::Forward(), q * Vector3::Up()), q))
        << ::testing::PrintToString(q);
  }
}

// With forward parallel to up, the part of up across forward is zero and cannot set the roll. The
// test accepts any roll and asks just for a unit quaternion that still points along f.
TEST(Quaternion, LookRotationAlongUpOrAtNothingStaysDefined) {
  const Vector3 forwards[] = {Vector3::Up(), Vector3::Down(), {0, 4, 0}};
  for (Vector3 f : forwards) {
    Quaternion q = Quaternion::LookRotation(f, Vector3::Up());
    EXPECT_TRUE(Unit(q));
    EXPECT_TRUE(Near(q * Vector3::Forward(), f.Normalized())) << ::testing::PrintToString(f);
  }
  // A zero forward names no direction at all, and the exact result is the identity.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

// Lengths are ignored, as the pair (5, 0, 0) and (0, 0, 0.1) shows, and parallel inputs must give
// no turn.
TEST(Quaternion, FromToRotationCarriesOneDirectionOntoTheOtherTheShortWay) {
  const struct {
    Vector3 from;
    Vector3 to;
  } cases[] = {
      {Vector3::Right(), Vector3::Up()},    {Vector3::Up(), Vector3::Forward()}, {{1, 2, 3}, {-2, 0.5f, 1}},
      {{5, 0, 0}, {0, 0, 0.1f}},            {Vector3::Up(), Vector3::Up()},      {{1, 1, 0}, {2, 2, 0}},
      // Opposite directions: any half turn about a perpendicular axis will do.
      {Vector3::Right(), Vector3::Left()},  {Vector3::Up(), Vector3::Down()},    {Vector3::Forward(), Vector3::Back()},
      {{1, 2, 3}, {-1, -2, -3}},            {{0, 0.001f, 1}, {0, -0.001f, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(c.from) << " -> "
                                      << ::testing::PrintToString(c.to));
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Unit(q));
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized(), 1e-4f));
    float turned = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(turned, axis);
    // Carrying from onto to is not enough, because an added roll about the target would still pass
    // the check above. Comparing with the angle between the two vectors admits just the shortest
    // turn.
    EXPECT_NEAR(turned, Vector3::Angle(c.from, c.to), 0.05f) << "not the shortest turn";
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, FromToRotationIsExactForTinyAndNearlyOppositeTurns) {
  // Chains of small corrections (IK bones) need the tiny turns; a dead zone would stall them.
  const float angles[] = {0.001f, 0.01f, 0.05f, 0.1f, 1.0f, 179.0f, 179.9f, 179.95f, 179.99f, 179.999f};
  const Vector3 starts[] = {Vector3::Right(), {0.3f, -0.5f, 0.8f}, Vector3::Back()};
  for (Vector3 start : starts) {
    Vector3 a = start.Normalized();
    // The axis is perpendicular to a, so turning by angle puts b exactly that far from a. An axis
    // leaning towards a would give a smaller separation than the table says.
    Vector3 axis = Vector3::Cross(a, {0.2f, 1.0f, 0.1f}).Normalized();
    for (float angle : angles) {
      Vector3 b = Quaternion::AngleAxis(angle, axis) * a;
      Quaternion q = Quaternion::FromToRotation(a, b);
      // A turn of 0.001 degrees moves a unit vector by about 1.7e-5, more than the 1e-5 allowed,
      // so answering the smallest case with the identity would fail.
      EXPECT_TRUE(Near(q * a, b, 1e-5f)) << angle << " degrees from " << ::testing::PrintToString(a);
      EXPECT_TRUE(Unit(q));
    }
  }
}

TEST(Quaternion, SlerpMeetsItsEndpointsAndHalvesTheTurn) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 100, 5);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b));
  // Slerp clamps t to [0, 1], so -1 and 2 give the ends themselves. SlerpUnclamped below runs on
  // instead: t = 2 doubles the 90 degree turn to 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));

  const Quaternion turn90 = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), turn90, 0.5f),
                           Quaternion::AngleAxis(45, Vector3::Up())));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), turn90, 0.25f),
                           Quaternion::AngleAxis(22.5f, Vector3::Up())));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), turn90, 2.0f),
                           Quaternion::AngleAxis(180, Vector3::Up())));

  Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
  // Equal distances alone would also hold for a turn lying off the path between a and b. The next
  // check, that twice the half equals the whole, rules that out.
  EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(mid, b), 0.01f);
  EXPECT_NEAR(Quaternion::Angle(a, mid) * 2.0f, Quaternion::Angle(a, b), 0.01f);
}

TEST(Quaternion, SlerpTakesTheShortWayWhateverTheSignOfTheEnd) {
  const Quaternion b = Quaternion::AngleAxis(60, Vector3::Forward());
  // The same turn as b, but on the far side of the identity in four dimensions. Blending towards
  // it without flipping the sign would reach 150 degrees the other way at the halfway point
  // instead of 30.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  Quaternion viaB = Quaternion::Slerp(Quaternion::Identity(), b, 0.5f);
  Quaternion viaNegB = Quaternion::Slerp(Quaternion::Identity(), negB, 0.5f);
  EXPECT_TRUE(SameRotation(viaB, Quaternion::AngleAxis(30, Vector3::Forward())));
  EXPECT_TRUE(SameRotation(viaNegB, Quaternion::AngleAxis(30, Vector3::Forward())));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::Identity(), negB, 1.0f), b));
}

// The ends are 0.001 degrees apart, so the cosine between them rounds to 1 in float and the sine
// to 0. Dividing by that sine, as the plain slerp formula does, would give NaN.
TEST(Quaternion, SlerpBetweenNearlyEqualTurnsStaysUnit) {
  const Quaternion a = Quaternion::Euler(0, 30, 0);
  const Quaternion b = Quaternion::Euler(0, 30.001f, 0);
  for (float t = 0.0f; t <= 1.0f; t += 0.25f) {
    Quaternion q = Quaternion::Slerp(a, b, t);
    EXPECT_TRUE(Unit(q));
    EXPECT_TRUE(SameRotation(q, a, 0.01f));
  }
}

TEST(Quaternion, AngleMeasuresTheTurnBetweenTwoRotations) {
  const struct {
    float angle;
    Vector3 axis;
    float want;
  } cases[] = {
      {0, Vector3::Up(), 0},     {0.1f, Vector3::Up(), 0.1f}, {0.5f, Vector3::Right(), 0.5f},
      {1, {1, 1, 0}, 1},         {45, Vector3::Forward(), 45}, {90, Vector3::Up(), 90},
      {179, Vector3::Right(), 179}, {180, Vector3::Up(), 180}, {270, Vector3::Up(), 90},
      {-30, Vector3::Up(), 30},  {360, Vector3::Right(), 0},
  };
  const Quaternion base = Quaternion::Euler(20, 40, 60);
  for (const auto& c : cases) {
    // Multiplying on the right makes the extra turn start from base, so the angle between the two
    // is that of the extra turn alone: 270 counts as 90 the other way, and -30 as 30.
    Quaternion turned = base * Quaternion::AngleAxis(c.angle, c.axis);
    // The tolerance is tight for the zero case. If the angle came from an arc cosine, a dot
    // product one float step below 1 would already read as about 0.04 degrees.
    EXPECT_NEAR(Quaternion::Angle(base, turned), c.want, 0.01f) << c.angle << " about "
                                                                << ::testing::PrintToString(c.axis);
    EXPECT_NEAR(Quaternion::Angle(turned, base), c.want, 0.01f);
  }
}

// Covers a step shorter than the 90 degrees left, one that would overshoot and has to stop at the
// target, and a start already there, where the remaining angle is 0 and dividing the step by it
// would fail.
TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
  const Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), to, 30),
                           Quaternion::AngleAxis(30, Vector3::Up())));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), to, 120), to));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(Quaternion, InverseUndoesTheTurn) {
  const Vector3 angles[] = {{10, 20, 30}, {-80, 135, 270}, {0, 0, 0}, {89, -89, 1}};
  for (Vector3 e : angles) {
    Quaternion q = Quaternion::Euler(e);
    Quaternion inv = Quaternion::Inverse(q);
    // The product has to be the identity in both orders, because quaternion products generally
    // depend on the order.
    EXPECT_TRUE(SameRotation(q * inv, Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(inv * q, Quaternion::Identity()));
    EXPECT_TRUE(Near(inv * (q * Vector3{1, -2, 3}), {1, -2, 3}, 1e-4f));
  }
}

TEST(Quaternion, ProductAppliesTheRightFactorFirst) {
  const Quaternion a = Quaternion::AngleAxis(90, Vector3::Up());
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::Forward());
  // The components differ in size and none is 0, so a swapped axis or sign shows up. Here b gives
  // (1, 0.5, 2), and a then gives (2, 0.5, -1).
  const Vector3 v{0.5f, -1, 2};
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
  EXPECT_TRUE(Near((a * b) * Vector3::Right(), Vector3::Up()));  // b: +X -> +Y, then a leaves +Y
  EXPECT_TRUE(Near((b * a) * Vector3::Right(), Vector3::Back()));  // a: +X -> -Z, then b leaves -Z
}

// A zero quaternion has no length to divide by, so the identity stands in and later products stay
// free of NaN.
TEST(Quaternion, NormalizedOfNothingIsTheIdentity) {
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
  EXPECT_TRUE(Unit(Quaternion(1, 2, 3, 4).Normalized()));
}

}  // namespace

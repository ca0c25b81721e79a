/*
 * Checks the arithmetic behind the limb movement with tables of cases, without a scene. Angles are
 * in degrees. Two tests can end a swing: being close enough to the wanted angle, and having
 * stepped across it. The step limit bounds swings that meet neither.
 */
#include "game/pranks/detail/limb_motion.h"

#include <gtest/gtest.h>

namespace game::detail {
namespace {

TEST(LimbMotion, PushMovesFiveUnitsFurtherFromTheOrigin) {
  struct Case {
    engine::Vector3 target, origin, expected;
  };
  // In the third case (3, 4, 0) has length 5, so its direction is (0.6, 0.8, 0) and five units
  // along it add another (3, 4, 0).
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 0}, {6, 0, 0}},
      {{0, -2, 0}, {0, 1, 0}, {0, -7, 0}},
      {{3, 4, 0}, {0, 0, 0}, {6, 8, 0}},
      {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},  // no direction: stays
  };
  for (const Case& c : cases) {
    const engine::Vector3 p = PushedAway(c.target, c.origin);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
  }
}

TEST(LimbMotion, SwingAngleIsTheDirectionFromTargetToReference) {
  struct Case {
    engine::Vector3 reference, target;
    float degrees;
  };
  // The angle is taken from reference minus target in the x-y plane. In the fifth case that is (1,
  // -1), hence -45, and the difference of 10 in z has no effect.
  const Case cases[] = {
      {{0, 0, 0}, {-1, 0, 0}, 0},      {{0, 0, 0}, {0, -1, 0}, 90},   {{0, 0, 0}, {1, 0, 0}, 180},
      {{0, 0, 0}, {0, 1, 0}, -90},     {{0, 0, 5}, {-1, 1, -5}, -45}, {{2, 2, 0}, {1, 1, 0}, 45},
  };
  for (const Case& c : cases) EXPECT_NEAR(SwingAngle(c.reference, c.target), c.degrees, 1e-4f);
}

TEST(LimbMotion, SwingEndsWithinSixTenthsOfAStepEitherWay) {
  struct Case {
    float angle, target, step;
    bool reached;
  };
  // A step of 25 allows 15 degrees: -66 is 14 from -80 and counts, -64.9 is 15.1 away and does
  // not. The sign of the step plays no part. A step of 12 allows 7.2, which puts the border
  // between -52.9 and -52.7.
  const Case cases[] = {
      {-80, -80, 25, true},  {-66, -80, 25, true},  {-64.9f, -80, 25, false}, {-94, -80, 25, true},
      {70, 80, -25, true},   {95.1f, 80, -25, false},  {-60, -60, 12, true},  {-52.9f, -60, 12, true},
      {-52.7f, -60, 12, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwingReached(c.angle, c.target, c.step), c.reached) << c.angle << " to " << c.target << " by " << c.step;
}

TEST(LimbMotion, AStepThatGoesAcrossTheWantedAngleEndsTheSwing) {
  struct Case {
    float before, after, target;
    bool passed;
  };
  // Steps are measured the short way round. From 170 to -165 is 25 degrees over the seam, with
  // -170 lying 20 along it; from 10 to -10 runs through 0 and so does not cross 180.
  const Case cases[] = {
      {-66, -99, -80, true},   // over it, turning either way
      {-99, -66, -80, true},   {-60, -70, -80, false},  // not there yet
      {-90, -100, -80, false},  // moving away on the far side
      {170, -165, -170, true},  // over the -180/180 seam on the way
      {10, -10, 180, false},    // a jump across the opposite direction is no crossing
      {175, -175, 0, false},    // the seam, far from the wanted angle
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwingPassed(c.before, c.after, c.target), c.passed) << c.before << " -> " << c.after << " over " << c.target;
}

TEST(LimbMotion, EverySwingHasAStepLimitOfOneTurnAndOneStep) {
  // The steps needed for 360 degrees, rounded up, plus one: 360 / 15 = 24 gives 25, 360 / 25 =
  // 14.4 gives 15 + 1, and 360 / 7 = 51.4 gives 52 + 1. The sign is ignored, and zero is handled
  // apart because it cannot divide.
  EXPECT_EQ(SwingStepLimit(15), 25);
  EXPECT_EQ(SwingStepLimit(-25), 16);
  EXPECT_EQ(SwingStepLimit(12), 31);
  EXPECT_EQ(SwingStepLimit(7), 53);
  EXPECT_EQ(SwingStepLimit(0), 1) << "a swing that does not turn stops at once";
}

}  // namespace
}  // namespace game::detail

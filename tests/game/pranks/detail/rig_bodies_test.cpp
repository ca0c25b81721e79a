/*
 * Checks TurnRate, which turns a start rotation, a goal rotation and a time into an angular
 * velocity per axis, held under a limit, by running a table of cases.
 */
#include "game/pranks/detail/rig_bodies.h"

#include <gtest/gtest.h>

namespace game::detail {
namespace {

TEST(RigBodies, TurnRateTurnsTheShortWayWithinItsLimit) {
  using engine::Quaternion;
  struct Case {
    Quaternion from, to;
    float seconds, limit;
    engine::Vector3 expected;  ///< degrees per second
  };
  // 90 degrees in 0.5 s is 180 per second, and the 20 degrees from 30 to 50 in 0.02 s are 1000. 90
  // degrees in 0.02 s would be 4500, so the limit cuts it to 720. With zero seconds there is no
  // rate to compute and the result must be zero.
  const Case cases[] = {
      {Quaternion::Identity(), Quaternion::AngleAxis(90, {0, 0, 1}), 0.5f, 1000, {0, 0, 180}},
      // 270 degrees one way is 90 the other.
      {Quaternion::Identity(), Quaternion::AngleAxis(270, {0, 0, 1}), 0.5f, 1000, {0, 0, -180}},
      // Measured from where the body is, in world axes.
      {Quaternion::AngleAxis(30, {1, 0, 0}), Quaternion::AngleAxis(50, {1, 0, 0}), 0.02f, 5000, {1000, 0, 0}},
      {Quaternion::Identity(), Quaternion::AngleAxis(90, {0, 1, 0}), 0.02f, 720, {0, 720, 0}},
      {Quaternion::Identity(), Quaternion::AngleAxis(90, {0, 1, 0}), 0.0f, 720, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const engine::Vector3 rate = TurnRate(c.from, c.to, c.seconds, c.limit);
    EXPECT_NEAR(rate.x, c.expected.x, 0.5f);
    EXPECT_NEAR(rate.y, c.expected.y, 0.5f);
    EXPECT_NEAR(rate.z, c.expected.z, 0.5f);
  }
}

}  // namespace
}  // namespace game::detail

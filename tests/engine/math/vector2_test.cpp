/*
 * Checks 2D angles, stepping and length limits, mainly at the ends where float rounding or a zero
 * vector would spoil the result.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_expect.h"

namespace {

using namespace engine;

TEST(Vector2, AngleIsUnsignedAndExactNearTheEnds) {
  const struct {
    Vector2 a, b;
    float want;
  } cases[] = {
      {Vector2::Right(), Vector2::Up(), 90},     {Vector2::Up(), Vector2::Right(), 90},
      {Vector2::Right(), {-1, 0}, 180},          {Vector2::Right(), {1, 1}, 45},
      {Vector2::Right(), {1, 1e-4f}, 0.0057296f}, {Vector2::Right(), {-1, 1e-4f}, 179.99427f},
      {Vector2::Zero(), Vector2::Up(), 0},
  };
  for (const auto& c : cases) {
    // For (1, 1e-4) the cosine rounds to 1 in float, so an arc cosine would return 0 and miss the
    // expected 0.0057 degrees by far more than the tolerance.
    EXPECT_NEAR(Vector2::Angle(c.a, c.b), c.want, 1e-4f) << ::testing::PrintToString(c.a) << " to "
                                                         << ::testing::PrintToString(c.b);
  }
}

TEST(Vector2, MoveTowardsAndClampMagnitudeLimitTheLength) {
  EXPECT_TRUE(mathtest::Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4}));
  EXPECT_TRUE(mathtest::Near(Vector2::MoveTowards({0, 0}, {0, 1}, 4), {0, 1}));
  EXPECT_TRUE(mathtest::Near(Vector2::ClampMagnitude({6, 8}, 5), {3, 4}));
  // A length of 1e-7 counts as zero and is not scaled up.
  EXPECT_EQ(Vector2(1e-7f, 0).Normalized(), Vector2::Zero());
}

}  // namespace

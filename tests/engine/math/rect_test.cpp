/*
 * Pins the half-open rule for rectangles: the lower edges belong to a rect and the upper ones do
 * not, which decides containment, overlap and emptiness alike.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_expect.h"

namespace {

using namespace engine;

TEST(Rect, ContainsTheLowerEdgesButNotTheUpperOnes) {
  const Rect r{0, 0, 10, 5};
  const struct {
    Vector2 p;
    bool want;
  } cases[] = {
      {{0, 0}, true},      {{5, 2.5f}, true},  {{9.999f, 4.999f}, true}, {{10, 0}, false}, {{0, 5}, false},
      {{10, 5}, false},    {{-0.001f, 0}, false}, {{0, -0.001f}, false}, {{5, 5}, false},  {{0, 4.999f}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.want) << ::testing::PrintToString(c.p);
}

// A point on the seam at x = 10 belongs to exactly one of the two tiles, here the right one.
// Touching edges therefore do not count as overlap, while half a unit of shared area does.
TEST(Rect, TiledRectsNeverShareAPoint) {
  const Rect left{0, 0, 10, 10};
  const Rect right{10, 0, 10, 10};
  const Vector2 seam[] = {{10, 0}, {10, 5}, {10, 9.99f}};
  for (Vector2 p : seam) EXPECT_NE(left.Contains(p), right.Contains(p)) << ::testing::PrintToString(p);
  EXPECT_FALSE(left.Overlaps(right));
  EXPECT_TRUE(left.Overlaps({9.5f, 9.5f, 1, 1}));
}

TEST(Rect, AnEmptyRectContainsNothing) {
  EXPECT_FALSE(Rect(3, 3, 0, 0).Contains({3, 3}));
  // Zero width alone is enough to make it empty, since no x satisfies both 3 <= x and x < 3.
  EXPECT_FALSE(Rect(3, 3, 0, 5).Contains({3, 4}));
}

TEST(Rect, MinMaxAndCentreDescribeTheSameRect) {
  Rect r = Rect::MinMax(-2, 1, 4, 9);
  EXPECT_EQ(r, Rect(-2, 1, 6, 8));
  EXPECT_TRUE(mathtest::Near(r.Center(), {1, 5}));
  EXPECT_TRUE(mathtest::Near(r.Max(), {4, 9}));
  EXPECT_EQ(r.XMax(), 4);
  EXPECT_EQ(r.YMin(), 1);
}

}  // namespace

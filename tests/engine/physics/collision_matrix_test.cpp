/*
 * Checks the table of which layers collide: all pairs start on, a change applies both ways, and
 * bad layer numbers change nothing.
 */
#include "engine/physics/collision_matrix.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(CollisionMatrix, EveryLayerCollidesByDefault) {
  CollisionMatrix m;
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = 0; b < kLayerCount; ++b) EXPECT_TRUE(m.Collides(a, b));
}

TEST(CollisionMatrix, TurningAPairOffIsSymmetricAndLeavesOthers) {
  CollisionMatrix m;
  m.SetCollides(3, 31, false);
  EXPECT_FALSE(m.Collides(3, 31));
  EXPECT_FALSE(m.Collides(31, 3));
  EXPECT_TRUE(m.Collides(3, 3));
  EXPECT_TRUE(m.Collides(31, 31));
  // Each row is a bit mask with one bit per layer, so turning off 3 and 31 clears just bit 31 of
  // row 3.
  EXPECT_EQ(m.Row(3), kAllLayers & ~(1u << 31));
  m.SetCollides(31, 3, true);
  EXPECT_EQ(m, CollisionMatrix{});
}

TEST(CollisionMatrix, OutOfRangeLayerIsRefusedWithWarning) {
  LogCapture log;
  CollisionMatrix m;
  // 32 is one past the last layer, and -1 one before the first.
  m.SetCollides(32, 0, false);
  m.SetCollides(-1, 0, false);
  EXPECT_EQ(log.Count(LogLevel::Warn), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "0-31"));
  EXPECT_EQ(m, CollisionMatrix{});
}

}  // namespace
}  // namespace engine

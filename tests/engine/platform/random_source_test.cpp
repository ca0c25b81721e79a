/*
 * Checks RandomSource for repeatable sequences, distinct fresh seeds and correct range bounds.
 * Apart from the fresh seeds, the tests use fixed seeds, so their draws are the same on each run.
 */
#include "engine/platform/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

TEST(RandomSourceTest, SameSeedRepeatsAndOtherSeedsDiffer) {
  RandomSource a(42), b(42), c(43), zero(0);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    // One differing draw in 100 is enough; single values of two seeds may coincide.
    differs = differs || x != c.NextUInt();
  }
  EXPECT_TRUE(differs);
  EXPECT_NE(zero.NextUInt(), zero.NextUInt()) << "a zero seed must not give a stuck generator";
}

TEST(RandomSourceTest, FreshSeedsDifferAndStayExactInJson) {
  std::array<uint64_t, 16> seeds{};
  for (uint64_t& s : seeds) {
    s = RandomSource::FreshSeed();
    EXPECT_LT(s, RandomSource::kSeedLimit);
  }
  // Sorting puts equal seeds side by side for adjacent_find and leaves the largest at the back for
  // the size check.
  std::sort(seeds.begin(), seeds.end());
  EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end()) << "two launches got the same seed";
  EXPECT_GT(seeds.back(), uint64_t(1) << 40) << "spread over the range, not a small counter";
}

TEST(RandomSourceTest, IntegerRangeStaysInBoundsAndHitsEveryValue) {
  RandomSource r(7);
  struct Case {
    int min, max;
  };
  // The upper bound is exclusive: {5, 6} can yield just 5, and {-3, 3} yields -3 to 2, counted at
  // indexes 0 to 5.
  for (Case c : {Case{0, 6}, Case{-3, 3}, Case{5, 6}, Case{0, 2}}) {
    std::array<int, 16> seen{};
    for (int i = 0; i < 2000; ++i) {
      const int v = r.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++seen[static_cast<size_t>(v - c.min)];
    }
    for (int k = 0; k < c.max - c.min; ++k) EXPECT_GT(seen[static_cast<size_t>(k)], 0) << c.min + k;
  }
  // An empty or reversed range returns its minimum.
  EXPECT_EQ(r.Range(4, 4), 4);
  EXPECT_EQ(r.Range(4, 1), 4);
  // The width of this range is 2^32 - 1, which does not fit in an int.
  const int big = r.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(big, INT32_MAX);
}

TEST(RandomSourceTest, FloatRangeIsInclusiveAndRoughlyUniform) {
  RandomSource r(3);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = r.Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  // The mean of 10000 uniform draws from -1 to 1 has a standard deviation near 0.006, so 0.05 is a
  // wide margin.
  EXPECT_NEAR(sum / 10000, 0.0, 0.05);
}

}  // namespace
}  // namespace engine

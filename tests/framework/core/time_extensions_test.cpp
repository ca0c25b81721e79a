/*
 * Checks a shared cache that hands out one wait object per distinct length, and the comparer that
 * hashes floats and tests them for equality. Callers get references, so identity is tested by
 * comparing addresses. The cache is static and outlives a single test, which is why sizes are
 * measured against a count taken beforehand.
 */
#include "framework/core/time_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/float_comparer.h"

namespace framework {
namespace {

// The first reference is read again after another length was added, so an entry must not move when
// the cache grows.
TEST(TimeExtensions, EqualLengthsShareOneWaitAndOthersGetTheirOwn) {
  const engine::WaitSeconds& one = TimeExtensions::WaitForSeconds(1.0f);
  EXPECT_EQ(&TimeExtensions::WaitForSeconds(1.0f), &one);
  EXPECT_NE(&TimeExtensions::WaitForSeconds(1.5f), &one);
  EXPECT_FLOAT_EQ(one.seconds, 1.0f);
  EXPECT_FLOAT_EQ(TimeExtensions::WaitForSeconds(1.5f).seconds, 1.5f);
}

TEST(TimeExtensions, KeysCompareExactlyWithoutTolerance) {
  // 0.3 - 0.2 in floats is not the float nearest 0.1: a different key by design.
  const float tenth = 0.1f;
  const float computed = 0.3f - 0.2f;
  ASSERT_NE(tenth, computed);
  EXPECT_NE(&TimeExtensions::WaitForSeconds(tenth), &TimeExtensions::WaitForSeconds(computed));
  // The very next float above 0.1 already counts as another length.
  const float next = std::nextafter(tenth, 1.0f);
  EXPECT_NE(&TimeExtensions::WaitForSeconds(tenth), &TimeExtensions::WaitForSeconds(next));
  EXPECT_EQ(&TimeExtensions::WaitForSeconds(0.0f), &TimeExtensions::WaitForSeconds(-0.0f)) << "+0 == -0";
}

// Three calls with two lengths add two entries. Both lengths must be new to the cache, so no other
// test should use them.
TEST(TimeExtensions, TheCacheGrowsByOneEntryPerDistinctLength) {
  const size_t before = TimeExtensions::timeInterval().size();
  TimeExtensions::WaitForSeconds(123.25f);
  TimeExtensions::WaitForSeconds(123.25f);
  TimeExtensions::WaitForSeconds(124.25f);
  EXPECT_EQ(TimeExtensions::timeInterval().size(), before + 2);
  EXPECT_GE(TimeExtensions::timeInterval().bucket_count(), TimeExtensions::kInitialCapacity);
}

// NaN is unequal to itself, so a lookup can't match the stored key.
TEST(TimeExtensions, NaNNeverFindsItselfSoEveryCallAddsAnEntry) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const size_t before = TimeExtensions::timeInterval().size();
  const engine::WaitSeconds& first = TimeExtensions::WaitForSeconds(nan);
  const engine::WaitSeconds& second = TimeExtensions::WaitForSeconds(nan);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(TimeExtensions::timeInterval().size(), before + 2);
}

struct ComparerCase {
  float x;
  float y;
  bool equal;
};

TEST(FloatComparer, EqualExactlyWhenTheFloatsCompareEqual) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ComparerCase cases[] = {
      {1.0f, 1.0f, true},   {0.0f, -0.0f, true},  {0.1f, 0.3f - 0.2f, false},
      {1.0f, 1.0000001f, false}, {nan, nan, false}, {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), true},
  };
  const FloatComparer comparer;
  for (const ComparerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " vs " << c.y);
    EXPECT_EQ(comparer(c.x, c.y), c.equal);
    if (c.equal) {
      EXPECT_EQ(comparer(c.x), comparer(c.y)) << "equal keys hash alike";
    }
    EXPECT_EQ(comparer(c.x), std::hash<float>{}(c.x));
  }
}

}  // namespace
}  // namespace framework

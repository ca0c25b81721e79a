/*
 * Checks ResampleInterleaved on short 16-bit buffers: exact output for several rates, and empty
 * output for unusable input.
 */
#include "engine/audio/detail/resample.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

TEST(ResampleTest, RateScalesLengthAndInterpolatesBetweenFrames) {
  const std::vector<std::int16_t> ramp{0, 0, 100, -100, 200, -200, 300, -300};  // 4 stereo frames
  struct Case {
    float rate;
    std::vector<std::int16_t> expected;
  };
  // At rate 0.5 frame 1 reads position 0.5, giving 50 and -50; the last reads 3.5 and repeats
  // frame 3, having no next one. At rate 8 half a frame would remain, but one is kept.
  const Case cases[] = {
      {1.0f, ramp},
      {2.0f, {0, 0, 200, -200}},
      {0.5f, {0, 0, 50, -50, 100, -100, 150, -150, 200, -200, 250, -250, 300, -300, 300, -300}},
      {4.0f, {0, 0}},
      {8.0f, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ResampleInterleaved(ramp, 2, c.rate), c.expected) << c.rate;
}

TEST(ResampleTest, DegenerateInputGivesEmptyOutput) {
  EXPECT_TRUE(ResampleInterleaved({}, 2, 1.0f).empty());
  const std::vector<std::int16_t> one{1};
  EXPECT_TRUE(ResampleInterleaved(one, 2, 1.0f).empty()) << "half a frame";
  EXPECT_TRUE(ResampleInterleaved(one, 0, 1.0f).empty());
  EXPECT_TRUE(ResampleInterleaved(one, 1, 0.0f).empty());
}

}  // namespace
}  // namespace engine::detail

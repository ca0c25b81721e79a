/*
 * Checks the conversion between float colours and 8-bit colours, and the arithmetic on float
 * colours. Conversions are tried over the whole byte range and then with values outside 0 to 1,
 * halves and non-finite input. Blending is compared in its clamped and unclamped forms.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/math/math_expect.h"

namespace {

using namespace engine;

TEST(Color, BytesRoundTripForEveryValue) {
  for (int v = 0; v <= 255; ++v) {
    auto b = static_cast<uint8_t>(v);
    // Dividing by 255 is inexact in float, so the way back must round to nearest; cutting off the
    // fraction could lose one.
    Color32 back = Color32::From(Color::FromBytes(b, b, b, b));
    ASSERT_EQ(back, Color32(b, b, b, b)) << v;
    ASSERT_EQ(Color32(b, 0, 0, 255).ToColor(), Color::FromBytes(b, 0, 0, 255));
  }
}

TEST(Color, ToBytesClampsAndRoundsToTheNearestByte) {
  // Scaling by 255 and rounding gives 0.5 -> 127.5 -> 128 and 0.25 -> 63.75 -> 64. NaN becomes 0
  // and infinities go to the nearer end.
  const struct {
    Color c;
    Color32 want;
  } cases[] = {
      {{1, 0, 0.5f, 1}, {255, 0, 128, 255}},
      {{1.2f, -0.3f, 2, -1}, {255, 0, 255, 0}},
      {{0.25f, 0.75f, 0.1f, 0.0f}, {64, 191, 26, 0}},
      {{1.0f / 255, 0.4f / 255, 0.6f / 255, 254.4f / 255}, {1, 0, 1, 254}},
      {{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), 1},
       {0, 255, 0, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(Color32::From(c.c), c.want) << ::testing::PrintToString(c.c);
}

TEST(Color, FromBytesDividesBy255AndDefaultsToOpaque) {
  Color c = Color::FromBytes(255, 51, 0);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.2f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_EQ(Color32().a, 255);
  EXPECT_EQ(Color().a, 1.0f);
}

TEST(Color, LerpClampsAndLerpUnclampedDoesNot) {
  const Color black = Color::Black();
  const Color white = Color::White();
  EXPECT_EQ(Color::Lerp(black, white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(black, white, 3.0f), white);
  EXPECT_EQ(Color::Lerp(black, white, -3.0f), black);
  // Extrapolation applies to alpha as well: 0 + (1 - 0) * 2 is 2 in the four channels.
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), white, 2.0f), Color(2, 2, 2, 2));
  EXPECT_EQ(Color(0.5f, 1, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0.2f, 0.5f));
}

}  // namespace

/*
 * Checks the scalar helpers: clamping, interpolation, wrapping, angles, approximate equality and
 * smoothing. Most tests run a table of inputs with a wanted result and name the failing row in the
 * message. The rows favour places where such functions tend to go wrong, such as range ends,
 * negative input, empty ranges and the jump at 360 degrees. SmoothDamp keeps state in a velocity
 * owned by the caller, so it is run frame by frame instead of call by call.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;

// Up to three arguments and the wanted result. Tests of functions with two arguments put 0 in c
// and do not read it.
struct Case3 {
  float a, b, c, want;
};

TEST(Mathf, ClampKeepsInsideAndPinsOutside) {
  const Case3 cases[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0}, {10, 0, 10, 10}, {-3, -5, -1, -3},
  };
  for (const Case3& c : cases) EXPECT_EQ(Mathf::Clamp(c.a, c.b, c.c), c.want) << c.a << " in " << c.b << ".." << c.c;
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Clamp(-7, 0, 5), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(Mathf, LerpClampsTButLerpUnclampedExtrapolates) {
  const Case3 lerp[] = {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.25f, 7.5f}, {-2, 2, 0.5f, 0}};
  for (const Case3& c : lerp) EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.c), c.want) << c.a << "->" << c.b << " t " << c.c;
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, -1), -10);
}

TEST(Mathf, InverseLerpIsClampedAndZeroForAnEmptyRange) {
  // A reversed range works as well: 2.5 from 10 to 0 is (2.5 - 10) / (0 - 10) = 0.75. The rows
  // with 3 and 3 would divide by zero, and must give 0 wherever the value lies.
  const Case3 cases[] = {
      {0, 10, 2.5f, 0.25f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0}, {0, 10, 15, 1},
      {3, 3, 3, 0},         {3, 3, 100, 0},       {-4, 4, 0, 0.5f},
  };
  for (const Case3& c : cases) {
    float got = Mathf::InverseLerp(c.a, c.b, c.c);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_FLOAT_EQ(got, c.want) << "where " << c.c << " lies in " << c.a << ".." << c.b;
  }
}

TEST(Mathf, RepeatWrapsIntoZeroToLengthAlsoForNegatives) {
  // Negative input wraps upward instead of mirroring: -4.5 with length 3 is -4.5 + 6 = 1.5. A
  // plain fmod would keep the sign and give -1.5.
  const Case3 cases[] = {
      {0, 3, 0, 0},      {1, 3, 0, 1},        {3, 3, 0, 0},        {4.5f, 3, 0, 1.5f},
      {-1, 3, 0, 2},     {-3, 3, 0, 0},       {-4.5f, 3, 0, 1.5f}, {725, 360, 0, 5},
      {-370, 360, 0, 350}, {0.25f, 0.5f, 0, 0.25f},
  };
  for (const Case3& c : cases) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.want, 1e-4f) << c.a << " wrapped by " << c.b;
}

TEST(Mathf, RepeatNeverReturnsTheLengthItself) {
  // A tiny negative value rounds t + length up to length in float arithmetic.
  const float tiny[] = {-1e-7f, -1e-6f, -std::numeric_limits<float>::denorm_min(), -1e-5f};
  for (float t : tiny) {
    float r = Mathf::Repeat(t, 360.0f);
    // The range is half open, so code that wraps angles can count on seeing 0 and not 360.
    EXPECT_GE(r, 0.0f) << t;
    EXPECT_LT(r, 360.0f) << t;
  }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
  // One full cycle is twice the length. For 6.5 with length 2, taking off 4 leaves 2.5, and on the
  // way back that is 4 - 2.5 = 1.5.
  const Case3 cases[] = {
      {0, 2, 0, 0},  {0.5f, 2, 0, 0.5f}, {2, 2, 0, 2},  {3, 2, 0, 1}, {4, 2, 0, 0},
      {5, 2, 0, 1},  {-1, 2, 0, 1},      {-3, 2, 0, 1}, {-4, 2, 0, 0}, {6.5f, 2, 0, 1.5f},
  };
  for (const Case3& c : cases) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.want, 1e-5f) << c.a << " in 0.." << c.b;
}

TEST(Mathf, MoveTowardsStepsByAtMostMaxDeltaAndLandsExactly) {
  // maxDelta is a distance and not a signed step: -1 towards -10 by 4 goes down to -5. With only 2
  // left to go, a step of 3 stops on the target.
  const Case3 cases[] = {
      {0, 10, 3, 3}, {10, 0, 3, 7}, {0, 2, 3, 2}, {0, -2, 3, -2}, {5, 5, 1, 5}, {-1, -10, 4, -5},
  };
  for (const Case3& c : cases) EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.want) << c.a << "->" << c.b;
}

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
  // Results lie in (-180, 180], so a half turn is +180 from either side: 0 to 180 and 180 to 0
  // agree. 0 to 181 is shorter backwards, at -179.
  const Case3 cases[] = {
      {0, 90, 0, 90},     {90, 0, 0, -90},  {350, 10, 0, 20},  {10, 350, 0, -20}, {0, 180, 0, 180},
      {180, 0, 0, 180},   {0, 181, 0, -179}, {0, 540, 0, 180}, {-720, 45, 0, 45}, {30, 30, 0, 0},
      {0, -179, 0, -179}, {0, 359.5f, 0, -0.5f},
  };
  for (const Case3& c : cases) {
    float d = Mathf::DeltaAngle(c.a, c.b);
    EXPECT_NEAR(d, c.want, 1e-3f) << c.a << "->" << c.b;
    EXPECT_GT(d, -180.0f);
    EXPECT_LE(d, 180.0f);
  }
}

TEST(Mathf, AngleHelpersGoTheShortWayRound) {
  // Going from 350 up by half of 20 may give 360 rather than 0, so Repeat brings it into one range
  // before comparing. The reverse direction ends at 0 without wrapping.
  EXPECT_NEAR(Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0.0f, 1e-3f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-3f);
  EXPECT_NEAR(Mathf::Repeat(Mathf::MoveTowardsAngle(350, 10, 30), 360.0f), 10.0f, 1e-3f);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceAndATinyOneNearZero) {
  struct Case {
    float a, b;
    bool want;
  };
  // The same gap can count either way depending on size: 0.5 is negligible beside a million, while
  // 1e-6 beside zero is not.
  const Case cases[] = {
      {1.0f, 1.0f, true},          {1.0f, 1.0000001f, true},  {1.0f, 1.001f, false}, {0.0f, 0.0f, true},
      {0.0f, 1e-40f, true},        {0.0f, 1e-6f, false},      {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 10.0f, false}, {-1.0f, 1.0f, false},      {-5.0f, -5.0000002f, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.want) << c.a << " ~ " << c.b;
}

TEST(Mathf, SmoothStepEasesInAndOutAndClamps) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0), 0);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 1), 10);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
  EXPECT_LT(Mathf::SmoothStep(0, 10, 0.1f), 1.0f);  // slower than linear at the start
}

// The last two fields have defaults, so most rows give only the first four values and start at
// rest with 60 steps a second.
struct DampCase {
  float from, to, smoothTime, maxSpeed;
  float velocity = 0.0f;   ///< units/s at the start
  float dt = 1.0f / 60.0f;  ///< seconds per step
};

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  const float inf = Mathf::Infinity;
  const DampCase cases[] = {
      {0, 10, 0.3f, inf},  {10, 0, 0.3f, inf},        {-5, 5, 0.05f, inf},        {0, 1, 1.0f, inf},
      {0, 100, 0.2f, 50},  {3, 3, 0.3f, inf},         {0, 10, 0.0f, inf},
      // A spring already rushing at the target, or stepped coarsely, would carry past it.
      {0, 10, 0.3f, inf, 200.0f}, {10, 0, 0.3f, inf, -200.0f}, {0, 10, 0.1f, inf, 0.0f, 0.5f},
  };
  for (const DampCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << "->" << c.to << " over " << c.smoothTime << " s from "
                                      << c.velocity << " units/s, steps of " << c.dt << " s");
    const float dt = c.dt;
    float x = c.from, velocity = c.velocity;
    // Multiplying by the direction lets one pair of checks serve both rising and falling cases:
    // progress is positive and an overshoot is above zero.
    const float direction = c.to >= c.from ? 1.0f : -1.0f;
    // 600 steps of 1/60 s are 10 s, ten times the longest smoothTime. The speed-limited row needs
    // at least 100 / 50 = 2 s, or 120 frames.
    for (int frame = 0; frame < 600; ++frame) {
      // SmoothDamp updates velocity in place, and the next frame needs that value; resetting it
      // would restart the motion from rest.
      float next = Mathf::SmoothDamp(x, c.to, velocity, c.smoothTime, dt, c.maxSpeed);
      ASSERT_FALSE(std::isnan(next)) << "frame " << frame;
      ASSERT_GE((next - x) * direction, -1e-6f) << "moved backwards at frame " << frame;
      ASSERT_LE((next - c.to) * direction, 1e-6f) << "overshot at frame " << frame;
      if (c.maxSpeed < Mathf::Infinity) {
        // At 50 units/s a frame may cover 0.833 units; the extra 1% absorbs float rounding.
        ASSERT_LE(std::fabs(next - x), c.maxSpeed * dt * 1.01f) << "too fast at frame " << frame;
      }
      x = next;
    }
    EXPECT_NEAR(x, c.to, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
  }
}

TEST(Mathf, SmoothDampWithAZeroStepStaysPut) {
  float velocity = 2.0f;
  // With no time passed, a velocity worked out as distance over time would be 0 / 0, so the
  // velocity is checked for NaN as well as the position.
  float x = Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FALSE(std::isnan(velocity));
}

}  // namespace

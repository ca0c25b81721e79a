/*
 * Checks the easing functions by their end points, by known values and through the animation
 * curves built from them.
 */
#include "engine/ui/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The list is kept by hand: an ease left out here skips the end point and name checks.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
  for (Ease e : kAll) {
    EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f) << EaseName(e);
    EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f) << EaseName(e);
    EXPECT_EQ(ParseEase(EaseName(e)), e);
  }
  // The name lookup does not fold case, and an unmatched name gives an empty result.
  EXPECT_FALSE(ParseEase("outquad"));
}

TEST(Easing, KnownValues) {
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. The
  // Linear rows at -1 and 2 expect t to be clamped to 0..1.
  const struct {
    Ease e;
    float t, expected;
  } table[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4)},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::Linear, -1.0f, 0.0f},      {Ease::Linear, 2.0f, 1.0f},
  };
  for (const auto& c : table) EXPECT_NEAR(Evaluate(c.e, c.t), c.expected, 1e-4f) << EaseName(c.e) << " " << c.t;
}

TEST(Easing, CurveFromEaseFollowsTheFunction) {
  for (Ease e : {Ease::InOutQuad, Ease::OutCubic, Ease::InSine}) {
    const AnimationCurve curve = CurveFromEase(e);
    // The tolerance is wider than above because the curve approximates the function. Repeated
    // addition of 0.05f rounds, so t may not land exactly on 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) EXPECT_NEAR(curve.Evaluate(t), Evaluate(e, t), 5e-3f) << EaseName(e);
  }
}

}  // namespace
}  // namespace engine

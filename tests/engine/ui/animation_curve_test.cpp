/*
 * Checks curve evaluation against values worked out by hand, then how keys are edited and how
 * curves are read from JSON. A key is written as time, value, in tangent, out tangent, both in
 * code and in a JSON array. The parser tests work on a Result, whose error text starts with the
 * path of the bad element, or says that the text is not JSON at all.
 */
#include "engine/ui/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAtKnownValues) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Out tangent 3 at 0 and in tangent 3 at 1 on values 0 and 1: h10*3 + h01 + h11*3 at s=0.5.
  const AnimationCurve steep({{0, 0, 0, 3}, {1, 1, 3, 0}});
  const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
  const struct {
    const char* name;
    // A reference, so the curves above must live as long as the table.
    const AnimationCurve& curve;
    float t, expected;
  } table[] = {
      {"linear start", linear, 0.0f, 0.0f},   {"linear mid", linear, 1.0f, 2.0f},
      {"linear end", linear, 2.0f, 4.0f},     {"ease in-out mid", smooth, 0.5f, 0.5f},
      {"ease in-out quarter", smooth, 0.25f, 0.15625f},  // 3s^2 - 2s^3
      {"tangents shape the middle", steep, 0.5f, 0.125f * 3 + 0.5f - 0.125f * 3},
      {"tangents at quarter", steep, 0.25f, 0.140625f * 3 + 0.15625f - 0.046875f * 3},
      {"infinite tangent holds the value", step, 0.99f, 1.0f},
      {"step reaches the next key", step, 1.0f, 5.0f},
  };
  for (const auto& c : table) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, WrapModesExtendTheCurveOutsideItsKeys) {
  // Between its keys the value is t - 1 and the period is 2. Loop takes 3.5 back to 1.5, giving
  // 0.5; PingPong reflects 3.5 to 2.5, giving 1.5, and needs 4 to repeat, so 5.5 lands on 1.5.
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
  const struct {
    CurveWrapMode mode;
    float t, expected;
  } table[] = {
      {CurveWrapMode::Clamp, 0.0f, 0.0f},    {CurveWrapMode::Clamp, 5.0f, 2.0f},
      {CurveWrapMode::Loop, 3.5f, 0.5f},     {CurveWrapMode::Loop, 0.5f, 1.5f},
      {CurveWrapMode::PingPong, 3.5f, 1.5f}, {CurveWrapMode::PingPong, 5.5f, 0.5f},
      {CurveWrapMode::PingPong, 0.5f, 0.5f},
  };
  for (const auto& c : table) {
    // Both ends are set because the rows hold times before the first key as well as after the
    // last.
    curve.preWrapMode = curve.postWrapMode = c.mode;
    EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << int(c.mode) << " at " << c.t;
  }
}

TEST(AnimationCurve, DegenerateCurvesGiveSafeValues) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-10.0f), 7.0f);
  // Two keys at one time leave a segment of zero length; the first key's value is expected, even
  // past the end.
  EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}, {2, 9, 0, 0}}).Evaluate(5.0f), 7.0f);
}

TEST(AnimationCurve, KeysStaySortedAndDuplicateTimesAreRefused) {
  // Given out of order on purpose: the constructor sorts, so the key at time 0 comes first.
  AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_EQ(curve.AddKey({0.5f, 5, 0, 0}), 1);
  LogCapture log;
  // A refused key returns -1 instead of an index and leaves the count alone: three keys less the
  // one removed below make two.
  EXPECT_EQ(curve.AddKey({0.5f, 6, 0, 0}), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "already"));
  EXPECT_FALSE(curve.RemoveKey(7));
  EXPECT_TRUE(curve.RemoveKey(1));
  EXPECT_EQ(curve.Length(), 2);
}

TEST(ParseAnimationCurve, ReadsKeysEasingsAndWrapModes) {
  const Result<AnimationCurve> keyed =
      ParseAnimationCurve(R"({"keys": [[0, 0, 0, 1], [1, 1, 1, 0]], "postWrap": "loop"})");
  ASSERT_FALSE(keyed.HasError()) << keyed.GetError();
  const AnimationCurve& c = keyed.Get();
  EXPECT_EQ(c.Length(), 2);
  EXPECT_EQ(c.postWrapMode, CurveWrapMode::Loop);
  // The keys span 0 to 1, so looping takes 1.25 back to 0.25.
  EXPECT_NEAR(c.Evaluate(1.25f), c.Evaluate(0.25f), 1e-5f);
  const Result<AnimationCurve> eased = ParseAnimationCurve(R"({"ease": "OutQuad"})");
  ASSERT_FALSE(eased.HasError()) << eased.GetError();
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(eased.Get().Evaluate(0.5f), 0.75f, 2e-3f);
}

TEST(ParseAnimationCurve, NamesThePlaceOfBadData) {
  // The two huge numbers fail at different stages: 1e39 fits a double but not a float, so the key
  // is named, while 1e400 is already refused as JSON.
  const struct {
    const char* json;
    const char* where;
  } table[] = {
      {"not json", "not valid JSON"},
      {R"({"keys": [[0, 1e39]]})", "/keys/0"},
      {R"({"keys": [[0, 1e400]]})", "not valid JSON"},
      {R"({"keys": [[0, 0], [1]]})", "/keys/1"},
      {R"({"keys": [[0, "x"]]})", "/keys/0"},
      {R"({"ease": "Wobbly"})", "/ease"},
      {R"({"keys": [], "preWrap": "spin"})", "/preWrap"},
      {R"({"value": 1})", "/"},
  };
  for (const auto& c : table) {
    const Result<AnimationCurve> parsed = ParseAnimationCurve(c.json);
    ASSERT_TRUE(parsed.HasError()) << c.json;
    // rfind with position 0 matches only at the start of the text, so the place has to come first
    // in the message.
    EXPECT_EQ(parsed.GetError().rfind(c.where, 0), 0u) << c.json << " -> " << parsed.GetError();
  }
}

}  // namespace
}  // namespace engine

/*
 * Checks the clip parser and sampler on JSON literals alone, with no files or running engine. The
 * tests of good clips go through Parse, which turns a parser error into a test failure, and then
 * ask the clip for values at chosen times. The broken clips go straight to the parser, and the
 * test searches the message it returns.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"

namespace engine::test {
namespace {

// Records a failure and returns null when the parser refuses the JSON, so callers must ASSERT on
// the result before they use it.
AnimationClipPtr Parse(std::string_view json) {
  Result<AnimationClipPtr> r = ParseAnimationClip(json, "test");
  EXPECT_FALSE(r.HasError()) << r.GetError();
  return r.HasError() ? nullptr : std::move(r).Get();
}

struct SampleCase {
  const char* interpolation;
  float time;
  float expectedY;
};

TEST(AnimationClip, SamplesPositionsBetweenKeysByItsInterpolation) {
  // The keys put y at 0, 4 and 2 at 0, 1 and 2 s. Linear at 1.5 gives 4 + (2 - 4) * 0.5 = 3, and
  // times outside the keys hold the nearest one. The smooth values fit 3t^2 - 2t^3: at 0.25 that
  // is 0.15625, times 4 is 0.625. Step keeps the earlier key until the next one's time is reached.
  const SampleCase cases[] = {
      {"linear", 0.0f, 0.0f},   {"linear", 0.25f, 1.0f},  {"linear", 1.0f, 4.0f},
      {"linear", 1.5f, 3.0f},   {"linear", 9.0f, 2.0f},   {"linear", -1.0f, 0.0f},
      {"smooth", 0.25f, 0.625f}, {"smooth", 0.5f, 2.0f},  {"step", 0.99f, 0.0f},
      {"step", 1.0f, 4.0f},     {"step", 1.5f, 4.0f},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(std::string(c.interpolation) + " at " + std::to_string(c.time));
    const std::string json = std::string(R"({"tracks": [{"property": "localPosition", "interpolation": ")") +
                             c.interpolation + R"(", "keys": [[0, 0, 0, 0], [1, 0, 4, 0], [2, 0, 2, 0]]}]})";
    AnimationClipPtr clip = Parse(json);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->tracks[0].SampleVector(c.time).y, c.expectedY, 1e-5f);
  }
}

TEST(AnimationClip, RotationKeysAreEulerDegreesBlendedAlongTheShortTurn) {
  AnimationClipPtr clip =
      Parse(R"({"tracks": [{"property": "localEulerAngles", "keys": [[0, 0, 0, 350], [1, 0, 0, 10]]}]})");
  ASSERT_TRUE(clip);
  // Halfway between 350 and 10 degrees is 0 through the short way, not 180.
  EXPECT_LT(Quaternion::Angle(clip->tracks[0].SampleRotation(0.5f), Quaternion::Identity()), 0.01f);
  // On a key's exact time the rotation must be that key's own, here 10 degrees about z.
  EXPECT_LT(Quaternion::Angle(clip->tracks[0].SampleRotation(1.0f), Quaternion::Euler(0, 0, 10)), 0.01f);
}

TEST(AnimationClip, LengthDefaultsToTheLastKeyAndLoopingWrapsTime) {
  AnimationClipPtr once = Parse(R"({"tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1], [1.5, 2, 2, 2]]}]})");
  AnimationClipPtr looped = Parse(
      R"({"length": 2, "loop": true, "tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1], [1.5, 2, 2, 2]]}]})");
  ASSERT_TRUE(once && looped);
  EXPECT_FLOAT_EQ(once->length, 1.5f);
  // A clip that does not loop stops at its end, while a looping one takes the remainder: 4.5 - 2 *
  // 2 = 0.5. A negative time gives 0, not the 1 that a true wrap would.
  EXPECT_FLOAT_EQ(once->WrapTime(4.0f), 1.5f);
  EXPECT_FLOAT_EQ(looped->length, 2.0f);
  EXPECT_FLOAT_EQ(looped->WrapTime(4.5f), 0.5f);
  EXPECT_FLOAT_EQ(looped->WrapTime(-1.0f), 0.0f);
}

struct BadClip {
  const char* json;
  const char* where;  // the JSON pointer the error must name
};

TEST(AnimationClip, BrokenClipsAreRefusedNamingThePlace) {
  const BadClip cases[] = {
      {"{not json", "JSON"},
      {R"({"tracks": 3})", "/tracks"},
      {R"({"tracks": [], "lenght": 2})", "/lenght"},
      {R"({"tracks": [{"keys": [[0, 0, 0, 0]]}]})", "/tracks/0"},
      {R"({"tracks": [{"property": "colour", "keys": [[0, 0, 0, 0]]}]})", "/tracks/0/property"},
      {R"({"tracks": [{"property": "localPosition", "keys": []}]})", "/tracks/0/keys"},
      {R"({"tracks": [{"property": "localPosition", "keys": [[0, 0, 0]]}]})", "/tracks/0/keys/0"},
      {R"({"tracks": [{"property": "localPosition", "keys": [[0, 0, "a", 0]]}]})", "/tracks/0/keys/0/2"},
      {R"({"tracks": [{"property": "localPosition", "keys": [[1, 0, 0, 0], [1, 0, 0, 0]]}]})", "/tracks/0/keys/1/0"},
      {R"({"tracks": [{"property": "localPosition", "keys": [[-1, 0, 0, 0]]}]})", "/tracks/0/keys/0/0"},
      {R"({"tracks": [{"property": "localPosition", "interpolation": "cubic", "keys": [[0, 0, 0, 0]]}]})",
       "/tracks/0/interpolation"},
      {R"({"length": 1, "tracks": [{"property": "localPosition", "keys": [[0, 0, 0, 0], [2, 0, 0, 0]]}]})", "/length"},
      // Numbers no float holds: the first aborted the game, the second was an undefined conversion.
      {R"({"tracks": [{"property": "localPosition", "keys": [[0, 1e400, 0, 0]]}]})", "number overflow"},
      {R"({"tracks": [{"property": "localPosition", "keys": [[0, 1e300, 0, 0]]}]})", "/tracks/0/keys/0/1"},
      {R"({"tracks": [{"path": "a\u001b[2J", "property": "localPosition", "keys": [[0, 0, 0, 0]], "x\n": 1}]})",
       "/tracks/0/x\\n: unknown setting"},
  };
  for (const BadClip& c : cases) {
    SCOPED_TRACE(c.json);
    const Result<AnimationClipPtr> r = ParseAnimationClip(c.json, "bad");
    EXPECT_TRUE(r.HasError());
    // A substring is enough, so rewording the rest of a message breaks nothing here. The last case
    // also expects the newline in its key to come back written as a backslash and an n.
    EXPECT_NE(r.GetError().find(c.where), std::string::npos) << r.GetError();
  }
}

}  // namespace
}  // namespace engine::test

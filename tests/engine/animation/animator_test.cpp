/*
 * Runs Animators in a test engine loop and judges them by one bone: the height of Arm below Person
 * tells which clip plays and how far it has got. A test sets parameters or calls Play, steps
 * frames, then reads the state name and the height. Transitions are taken during a step, not by
 * the setters. One frame is 1/60 s, so 15 frames make 0.25 s.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

// Arm height goes 0 -> 1 over 1 s in "rise" (held at the end), and sits at 10 in "up".
constexpr const char* kRise =
    R"({"tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 1, 0]]}]})";
// The one key is at 0 and a clip's length defaults to its last key, so the length has to be given
// for this clip to have loops of 1 s.
constexpr const char* kUp =
    R"({"length": 1, "loop": true, "tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 10, 0]]}]})";

// With no defaultState, play begins in the first state, Rise. Exit time counts runs of the clip,
// so Up leaves after 2 of its 1 s loops. Fade plays the same clip as Up but has no way out, so a
// test can fade into it and stay there.
constexpr const char* kController = R"({
  "parameters": [{"name": "Action", "type": "trigger"}, {"name": "Other", "type": "trigger"},
                 {"name": "Seated", "type": "bool"}, {"name": "Mood", "type": "float"}, {"name": "Count", "type": "int"}],
  "states": [{"name": "Rise", "clip": "rise"}, {"name": "Up", "clip": "up"}, {"name": "Fade", "clip": "up"},
             {"name": "Fast", "clip": "rise", "speed": 2}],
  "transitions": [{"from": "Rise", "to": "Up", "conditions": [{"parameter": "Action"}]},
                  {"from": "Up", "to": "Rise", "hasExitTime": true, "exitTime": 2},
                  {"from": "Rise", "to": "Fade", "duration": 0.5, "conditions": [{"parameter": "Seated", "mode": "if"}]},
                  {"from": "Rise", "to": "Fast", "conditions": [{"parameter": "Mood", "mode": "greater", "threshold": 0.5},
                                                               {"parameter": "Count", "mode": "equals", "threshold": 3}]}]})";

AnimatorControllerPtr MakeController(const char* json = kController) {
  std::map<std::string, std::string, std::less<>> clips{{"rise", kRise}, {"up", kUp}};
  Result<AnimatorControllerPtr> r = ParseAnimatorController(json, [&](std::string_view path) {
    return ParseAnimationClip(clips.at(std::string(path)), std::string(path));
  });
  EXPECT_FALSE(r.HasError()) << r.GetError();
  return r.HasError() ? nullptr : std::move(r).Get();
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Declared first because the members below are built from it in order: the system, then Person,
  // then Arm as its child, where the track path Arm is looked up.
  EngineTestContext ctx;
  AnimationSystem& animation = ctx.Rt().AddSystem<AnimationSystem>();
  GameObject& person = ctx.Spawn("Person");
  GameObject& arm = ctx.Spawn("Arm", &person.GetTransform());

  // Each call adds one more Animator to the same person, so a test that calls it in a loop
  // destroys the old one first.
  Animator& Make(AnimatorControllerPtr controller = MakeController()) {
    auto* a = person.AddComponent<Animator>();
    a->controller = std::move(controller);
    return *a;
  }
  float ArmY() const { return arm.GetTransform().LocalPosition().y; }
};

TEST_F(AnimatorTest, PlaysTheDefaultStateByGameTime) {
  Animator& a = Make();
  ctx.Step(30);  // 0.5 s
  EXPECT_EQ(a.CurrentStateName(), "Rise");
  EXPECT_NEAR(ArmY(), 0.5f, 1e-4f);
  ctx.Step(60);
  EXPECT_NEAR(ArmY(), 1.0f, 1e-4f);  // a clip that does not loop holds its last pose
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndIsUsedUp) {
  Animator& a = Make();
  ctx.Step();
  a.SetTrigger("Action");
  EXPECT_TRUE(a.IsTriggerSet("Action"));
  ctx.Step();
  EXPECT_EQ(a.CurrentStateName(), "Up");
  EXPECT_FLOAT_EQ(ArmY(), 10.0f);
  EXPECT_FALSE(a.IsTriggerSet("Action"));
  // Up returns to Rise after two loops by exit time, and the used trigger does not send it back.
  ctx.Step(125);
  // 125 frames are about 2.08 s, just past the two loops.
  EXPECT_EQ(a.CurrentStateName(), "Rise");
}

TEST_F(AnimatorTest, TriggerThatNoTransitionTestsWaitsUntilOneDoes) {
  Animator& a = Make();
  a.Play("Up");
  a.SetTrigger("Action");  // Up has no transition on Action
  ctx.Step(10);
  EXPECT_EQ(a.CurrentStateName(), "Up");
  EXPECT_TRUE(a.IsTriggerSet("Action"));
  a.ResetTrigger("Action");
  EXPECT_FALSE(a.IsTriggerSet("Action"));
}

// Sets the trigger from a coroutine one frame after it starts, which puts the change between
// Update and the animation phase. The target is held by reference and must outlive the sequence.
struct TriggerLater : Component {
  Sequence SetAfterAFrame(Animator& target) {
    co_await NextFrame{};
    target.SetTrigger("Action");
  }
};

TEST_F(AnimatorTest, AnimationPhaseRunsAfterUpdateAndSequencesAndBeforeLateUpdate) {
  Animator& a = Make();
  auto* probe = person.AddComponent<LoggingComponent>();
  std::vector<std::string> seen;
  probe->onCall = [&](LoggingComponent&, const char* what) {
    if (std::string_view(what) == "Update" || std::string_view(what) == "LateUpdate")
      seen.push_back(std::string(what) + " " + std::string(a.CurrentStateName()));
  };
  ctx.Step();
  auto* setter = person.AddComponent<TriggerLater>();
  setter->StartSequence(setter->SetAfterAFrame(a));
  seen.clear();
  ctx.Step(3);
  // The sequence sets the trigger in the sequence phase; the animator has reacted by LateUpdate.
  const auto up = std::find(seen.begin(), seen.end(), "LateUpdate Up");
  ASSERT_NE(up, seen.end());
  ASSERT_NE(up, seen.begin());
  // The entry just before is the same frame's Update, which still saw Rise: the trigger and the
  // reaction to it both fall between the two calls.
  EXPECT_EQ(*(up - 1), "Update Rise");
}

TEST_F(AnimatorTest, SpeedScalesStateTime) {
  struct SpeedCase {
    const char* name;
    float animatorSpeed;
    float timeScale;
    const char* state;
    float expectedY;  // after 0.25 s of real frames
  };
  // Rise climbs 1 per second, so the expected height is 0.25 s times the animator's speed, the
  // time scale and the state's speed: the last case gives 0.25 * 2 * 1 * 2 = 1.
  const SpeedCase cases[] = {
      {"normal", 1, 1, "Rise", 0.25f},   {"double", 2, 1, "Rise", 0.5f}, {"paused", 0, 1, "Rise", 0.0f},
      {"time stopped", 1, 0, "Rise", 0.0f}, {"half time", 1, 0.5f, "Rise", 0.125f}, {"state speed 2", 1, 1, "Fast", 0.5f},
      {"both", 2, 1, "Fast", 1.0f},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    arm.GetTransform().SetLocalPosition({});
    Animator& a = Make();
    a.speed = c.animatorSpeed;
    a.Play(c.state);
    Time::SetTimeScale(c.timeScale);
    ctx.Step(15);
    // The time scale is shared state, so it goes back to 1 before later cases and tests run.
    Time::SetTimeScale(1);
    EXPECT_NEAR(ArmY(), c.expectedY, 1e-4f);
    ctx.Rt().Destroy(&a);
    ctx.Step();
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPoseToTheNew) {
  Animator& a = Make();
  a.Play("Rise", 1.0f);  // arm held at 1
  a.SetBool("Seated", true);
  ctx.Step();  // the fade to Up (arm at 10) begins
  EXPECT_TRUE(a.IsInTransition());
  EXPECT_EQ(a.CurrentStateName(), "Fade");
  ctx.Step(15);  // 0.25 s into a 0.5 s fade
  // Halfway through the fade both poses weigh the same: 1 + 9 * 0.5 = 5.5. One frame is worth 9 /
  // 30 = 0.3, far more than the tolerance, so the frame that began the fade must not count towards
  // it.
  EXPECT_NEAR(ArmY(), 1.0f + 9.0f * 0.5f, 0.02f);
  ctx.Step(16);
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_FLOAT_EQ(ArmY(), 10.0f);
}

TEST_F(AnimatorTest, EveryConditionOfATransitionMustHold) {
  struct ConditionCase {
    float mood;
    int count;
    bool fires;
  };
  // A mood of exactly 0.5 does not pass, as `greater` is strict. The third case fails on the count
  // alone.
  const ConditionCase cases[] = {{0.6f, 3, true}, {0.5f, 3, false}, {0.6f, 2, false}, {1.0f, 3, true}};
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mood " << c.mood << " count " << c.count);
    Animator& a = Make();
    a.SetFloat("Mood", c.mood);
    a.SetInteger("Count", c.count);
    ctx.Step();
    EXPECT_EQ(a.CurrentStateName() == "Fast", c.fires);
    EXPECT_FLOAT_EQ(a.GetFloat("Mood"), c.mood);
    EXPECT_EQ(a.GetInteger("Count"), c.count);
    ctx.Rt().Destroy(&a);
    ctx.Step();
  }
}

TEST_F(AnimatorTest, AnyStateTransitionCutsInFromEveryOtherState) {
  AnimatorControllerPtr c = MakeController(R"({
    "parameters": [{"name": "Fall", "type": "trigger"}],
    "states": [{"name": "Rise", "clip": "rise"}, {"name": "Up", "clip": "up"}],
    "transitions": [{"from": "Any", "to": "Up", "conditions": [{"parameter": "Fall"}]}]})");
  Animator& a = Make(c);
  a.SetTrigger("Fall");
  ctx.Step();
  EXPECT_EQ(a.CurrentStateName(), "Up");
  a.SetTrigger("Fall");  // already in Up: no transition to itself, the trigger waits
  ctx.Step();
  EXPECT_EQ(a.CurrentStateName(), "Up");
  EXPECT_GT(a.NormalizedTime(), 0.0f);  // not restarted
  EXPECT_TRUE(a.IsTriggerSet("Fall"));
}

TEST_F(AnimatorTest, MisuseIsRefusedWithAWarningNamingTheMistake) {
  LogCapture log;
  Animator& a = Make();
  a.SetTrigger("Jump");
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "no such parameter"));
  a.SetFloat("Action", 1.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "the parameter is a trigger, not a float"));
  EXPECT_FALSE(a.GetBool("Mood"));
  a.Play("Dance");
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "Play(\"Dance\")"));
  // No frame has run yet: the default state is already current, and the refused Play has not moved
  // it.
  EXPECT_EQ(a.CurrentStateName(), "Rise");

  Animator& bare = *ctx.Spawn("Bare").AddComponent<Animator>();
  bare.SetTrigger("Action");
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "without a controller"));
  ctx.Step();  // an animator without controller holds still
  EXPECT_EQ(bare.CurrentStateName(), "");
}

TEST_F(AnimatorTest, MissingOrDestroyedBonesAreSkipped) {
  LogCapture log;
  // The fixture does have an Arm, but below Person; a search beyond Lonely's own children would
  // find it and give no warning.
  GameObject& lonely = ctx.Spawn("Lonely");
  auto* a = lonely.AddComponent<Animator>();
  a->controller = MakeController();
  ctx.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "animates 'Arm', which is not below it"));

  Make();
  ctx.Step();
  ctx.Rt().Destroy(&arm);
  ctx.Step(3);  // the pose write finds the bone gone and goes on
  SUCCEED();
}

TEST_F(AnimatorTest, ChangingTheControllerStartsOverInItsDefaultState) {
  Animator& a = Make();
  a.Play("Up");
  ctx.Step();
  // Up was the second state of the old controller and this one has a single state, so the old
  // position cannot be carried over.
  a.controller = MakeController(R"({"states": [{"name": "Only", "clip": "rise"}]})");
  ctx.Step();
  EXPECT_EQ(a.CurrentStateName(), "Only");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndResumesWhereItWas) {
  Animator& a = Make();
  ctx.Step(15);
  const float before = ArmY();
  a.SetEnabled(false);
  ctx.Step(15);
  EXPECT_FLOAT_EQ(ArmY(), before);
  EXPECT_EQ(animation.Count(), 0u);
  a.SetEnabled(true);
  ctx.Step(15);
  // 15 frames before and 15 after make 0.5 s; had the disabled time counted, the arm would be at
  // 0.75.
  EXPECT_NEAR(ArmY(), 0.5f, 1e-3f);
}

// Does without the AnimatorTest fixture, since that adds the very system that must be absent. The
// capture has to exist before the component is added, as no frame is stepped and the warning comes
// by then.
TEST(AnimatorWithoutSystem, WarnsThatNothingWillAdvanceIt) {
  EngineTestContext ctx;
  LogCapture log;
  ctx.Spawn("P").AddComponent<Animator>();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "no AnimationSystem"));
}

}  // namespace
}  // namespace engine::test

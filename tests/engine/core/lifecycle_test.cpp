/*
 * Checks when the engine calls a component's callbacks, and in what order. LoggingComponent adds a
 * line such as "a.Update" to one shared log for each call; a test steps the context by frames and
 * compares what Take returns with the exact sequence expected. Some tests hook onCall to destroy
 * or create objects in the middle of a frame, where the order matters most.
 */
#include <gtest/gtest.h>

#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  // The log is shared by all tests in the process, so lines left by an earlier one must go first.
  void SetUp() override { LoggingComponent::Log().clear(); }
  LoggingComponent& Add(GameObject& o, std::string label) {
    auto* c = o.AddComponent<LoggingComponent>();
    c->label = std::move(label);
    return *c;
  }
  // Taking the log also empties it, so each check sees only the calls made since the one before.
  Calls Take() { return std::exchange(LoggingComponent::Log(), {}); }
  EngineTestContext ctx;
};

TEST_F(Lifecycle, CreationRunsAwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  GameObject& o = ctx.Spawn("o");
  // A component added by code wakes inside AddComponent, before its label is set.
  Add(o, "a").logFixed = true;
  Add(o, "b").logFixed = true;
  EXPECT_EQ(Take(), (Calls{"?.Awake", "?.OnEnable", "?.Awake", "?.OnEnable"}));
  ctx.Step();
  // Each phase runs for all components before the next begins. There is no FixedUpdate yet, as one
  // frame of 1/60 s is shorter than a 0.02 s step.
  EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  ctx.Step();
  // 2/60 s gathered: one fixed step of 0.02 s runs before Update in the second frame.
  EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, FixedStepsFollowGatheredGameTime) {
  GameObject& o = ctx.Spawn("o");
  Add(o, "a").logFixed = true;
  Take();
  ctx.Step(60);  // one second of 1/60 frames: fifty 0.02 s steps
  Calls log = Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), 50);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 60);
  Time::SetTimeScale(0.0f);
  ctx.Step(30);
  log = Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), 0) << "no steps at time scale 0";
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 30);
}

TEST_F(Lifecycle, FrameDeltaIsCappedAtAThirdOfASecond) {
  // Only the frame's delta is capped: a 5 s frame counts as 1/3 s, while the real-time clock still
  // moves on by the full 5 s.
  ctx.Step(1, 5.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.0, 1e-6);
  Time::SetTimeScale(0.5f);
  ctx.Step(1, 0.1f);
  // The time scale applies to the frame's delta: 0.1 s at half speed is 0.05 s.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  GameObject& parent = ctx.Spawn("parent");
  parent.SetActive(false);
  GameObject& child = ctx.Spawn("child", &parent.GetTransform());
  LoggingComponent& c = Add(child, "c");
  c.SetEnabled(false);
  ctx.Step();
  EXPECT_TRUE(Take().empty());
  // Only the parent is switched on; the child wakes because its activity depends on its parents
  // too.
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Calls{"c.Awake"})) << "a disabled component wakes but is not enabled";
  c.SetEnabled(true);
  EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));
  ctx.Step();
  EXPECT_EQ(Take(), (Calls{"c.Start", "c.Update", "c.LateUpdate"}));
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
  parent.SetActive(true);
  ctx.Step();
  EXPECT_EQ(Take(), (Calls{"c.OnEnable", "c.Update", "c.LateUpdate"})) << "Awake and Start run once only";
}

TEST_F(Lifecycle, DestroyRemovesAtEndOfFrameAfterDisableAndDestroy) {
  GameObject& o = ctx.Spawn("o");
  LoggingComponent& a = Add(o, "a");
  GameObject& victim = ctx.Spawn("victim");
  LoggingComponent& v = Add(victim, "v");
  Ref<GameObject> ref(&victim);
  Ref<LoggingComponent> compRef(&v);
  ctx.Step();
  Take();
  a.onCall = [&](LoggingComponent&, const char* what) {
    // Compared as a string, because comparing the char pointers would compare addresses and not
    // text.
    if (std::string(what) == "Update") {
      ctx.Rt().Destroy(&victim);
      ctx.Rt().Destroy(&victim);  // twice is harmless
      EXPECT_TRUE(ref) << "references read as none only from the end of the frame";
      EXPECT_EQ(ctx.Rt().Find("victim"), nullptr) << "lookups skip it at once";
    }
  };
  ctx.Step();
  // `a` was created first, so its Update marks the victim before the victim's turn. The removal
  // calls then follow every LateUpdate of the frame.
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "v.OnDisable", "v.OnDestroy"}))
      << "the victim's Update and LateUpdate never run once it is marked";
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  // The hook holds a reference to the victim, which no longer exists, so it must not run again.
  a.onCall = nullptr;
  ctx.Step();
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectThatDestroysItselfInACallbackIsNotCalledAgain) {
  GameObject& o = ctx.Spawn("o");
  LoggingComponent& a = Add(o, "a");
  LoggingComponent& b = Add(o, "b");
  Take();
  a.onCall = [&](LoggingComponent&, const char* what) {
    if (std::string(what) == "Start") ctx.Rt().Destroy(&o);
  };
  (void)b;
  ctx.Step();
  // The mark set in Start stops the object's later calls at once, even b.Start. At the end of the
  // frame every component is disabled before the first is destroyed.
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
  ctx.Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject& o = ctx.Spawn("o");
  LoggingComponent& a = Add(o, "a");
  Add(o, "b");
  ctx.Step();
  Take();
  ctx.Rt().Destroy(&a);
  EXPECT_EQ(o.GetComponent<LoggingComponent>()->label, "b") << "a destroyed component is skipped by look-ups";
  ctx.Step();
  // Only `a` was marked, so `b` runs its whole frame before the calls that remove `a`.
  EXPECT_EQ(Take(), (Calls{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(o.Components().size(), 1u);
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
  GameObject& o = ctx.Spawn("o");
  LoggingComponent& a = Add(o, "a");
  ctx.Step();
  Take();
  a.onCall = [&](LoggingComponent& self, const char* what) {
    if (std::string(what) == "Update") {
      self.onCall = nullptr;
      Add(ctx.Spawn("late"), "n");
    }
  };
  ctx.Step();
  // The new component wakes inside AddComponent, in the middle of a.Update, but joins neither
  // Start nor LateUpdate in this frame.
  EXPECT_EQ(Take(), (Calls{"a.Update", "?.Awake", "?.OnEnable", "a.LateUpdate"}));
  ctx.Step();
  EXPECT_EQ(Take(), (Calls{"n.Start", "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}));
}

TEST_F(Lifecycle, RuntimeTearDownDisablesAndDestroysEverything) {
  {
    EngineTestContext local;
    auto* c = local.Spawn("x").AddComponent<LoggingComponent>();
    c->label = "x";
    local.Step();
    // Clears the log while the local run still exists, so what is left afterwards comes from its
    // end alone.
    Take();
  }
  EXPECT_EQ(Take(), (Calls{"x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
}  // namespace engine::test

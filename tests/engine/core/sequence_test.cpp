/*
 * Checks when coroutine sequences resume, and what stops them, by stepping a runtime frame by
 * frame and comparing the marks a component writes. StartSequence runs a sequence at once up to
 * its first wait, so the first mark or count appears before any frame has run. Each later mark
 * carries the frame number, and the component's own LateUpdate mark shows on which side of it a
 * resume fell.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

// Writes "<tag>@<frame>" whenever a sequence reaches a point, so waits are checked by frame number.
class Runner : public Component {
 public:
  std::vector<std::string> marks;
  // The number comes from the current runtime's clock, and reads 0 both before the first frame and
  // during it.
  void Mark(const std::string& tag) { marks.push_back(tag + "@" + std::to_string(Time::FrameCount())); }

  // Turns a request into the matching wait, so that one coroutine serves a whole table of cases. A
  // kind not listed here does not wait at all, and "end" follows "begin" at once.
  Sequence Waits(WaitRequest kind) {
    Mark("begin");
    switch (kind.kind) {
      case WaitKind::NextFrame: co_await NextFrame{}; break;
      case WaitKind::EndOfFrame: co_await EndOfFrame{}; break;
      case WaitKind::FixedStep: co_await NextFixedStep{}; break;
      case WaitKind::Seconds: co_await WaitSeconds{kind.seconds}; break;
      case WaitKind::RealSeconds: co_await WaitRealSeconds{kind.seconds}; break;
      default: break;
    }
    Mark("end");
  }
  // The count is written through the pointer on each resume, so the caller's variable has to
  // outlive the sequence.
  Sequence Forever(int* count) {
    for (;;) {
      ++*count;
      co_await NextFrame{};
    }
  }
  // Marks itself each frame; in frame 1 it runs `act` first.
  Sequence Loop(std::string name, std::function<void()> act = {}) {
    // The name and the function are taken by value and so live in the coroutine's own memory. A
    // reference to the caller's temporary would dangle after the first wait.
    for (;;) {
      if (act && Time::FrameCount() == 1) act();
      Mark(name);
      co_await NextFrame{};
    }
  }
  // A wait of zero seconds still has to suspend, or this loop would never give control back.
  Sequence ZeroLoop(int* count) {
    for (;;) {
      ++*count;
      co_await WaitSeconds{0.0f};
    }
  }
  Sequence Until(const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    Mark("until");
  }
  Sequence Outer(SequenceHandle inner) {
    co_await WaitFor{inner};
    Mark("outer");
  }
  Sequence DestroySelf() {
    Mark("before");
    // The object is only marked here. It stays usable for the rest of this turn, which is why the
    // next mark can still be written.
    Runtime::Current()->Destroy(&Owner());
    Mark("after");  // runs on to the next wait
    co_await NextFrame{};
    Mark("never");
  }
  void LateUpdate() override { Mark("late"); }
};

WaitRequest Kind(WaitKind k, float s = 0.0f) { return {k, s, nullptr}; }

class Sequences : public ::testing::Test {
 protected:
  Runner& Make() { return *ctx.Spawn("r").AddComponent<Runner>(); }
  EngineTestContext ctx;
};

TEST_F(Sequences, EachWaitResumesAtItsMoment) {
  struct Case {
    const char* name;
    WaitRequest wait;
    std::vector<std::string> expected;
  };
  // Started between frames, before frame 0: "next frame" is frame 0.
  const Case cases[] = {
      {"next frame", Kind(WaitKind::NextFrame), {"begin@0", "end@0", "late@0", "late@1"}},
      {"end of frame", Kind(WaitKind::EndOfFrame), {"begin@0", "late@0", "end@0", "late@1"}},
      // 1/60 s per frame, 0.02 s steps: the first step runs in frame 1.
      {"physics step", Kind(WaitKind::FixedStep), {"begin@0", "late@0", "end@1", "late@1"}},
      {"zero seconds", Kind(WaitKind::Seconds, 0.0f), {"begin@0", "end@0", "late@0", "late@1"}},
      {"game seconds", Kind(WaitKind::Seconds, 0.05f), {"begin@0", "late@0", "late@1", "end@2", "late@2"}},
  };
  // Three steps run frames 0, 1 and 2. For the game seconds, three frames of 1/60 s add up to 0.05
  // s, so the wait ends in frame 2.
  for (const Case& c : cases) {
    // A new context per case starts the frame count at 0 again. Being the newest runtime, it is
    // also the current one, whose clock the marks read.
    EngineTestContext local;
    Runner& r = *local.Spawn("r").AddComponent<Runner>();
    r.StartSequence(r.Waits(c.wait));
    local.Step(3);
    // Only the beginning is compared, as "late" goes on in later frames. The min keeps resize from
    // padding a list that is too short with empty strings.
    r.marks.resize(std::min<size_t>(r.marks.size(), c.expected.size()));
    EXPECT_EQ(r.marks, c.expected) << c.name;
  }
}

TEST_F(Sequences, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
  Runner& r = Make();
  SequenceHandle game = r.StartSequence(r.Waits(Kind(WaitKind::Seconds, 0.1f)));
  SequenceHandle real = r.StartSequence(r.Waits(Kind(WaitKind::RealSeconds, 0.1f)));
  Time::SetTimeScale(0.0f);
  // 30 frames of 1/60 s are half a second of real time, well past the 0.1 s, while game time gains
  // nothing.
  ctx.Step(30);
  EXPECT_FALSE(ctx.Rt().Sequences().IsRunning(real));
  EXPECT_TRUE(ctx.Rt().Sequences().IsRunning(game));
  Time::SetTimeScale(1.0f);
  // Six frames come to just about 0.1 s, where rounding could decide. The seventh puts it beyond
  // doubt.
  ctx.Step(7);
  EXPECT_FALSE(ctx.Rt().Sequences().IsRunning(game));
}

TEST_F(Sequences, ZeroIntervalLoopYieldsOncePerFrame) {
  Runner& r = Make();
  int a = 0, b = 0;
  r.StartSequence(r.Forever(&a));
  r.StartSequence(r.ZeroLoop(&b));
  ctx.Step(10);
  // Once inside the start call, then once in each frame.
  EXPECT_EQ(a, 11);
  EXPECT_EQ(b, 11);
}

TEST_F(Sequences, NextFrameLoopsResumeInStartOrderAndOneStoppedInThePhaseNeverAgain) {
  // Loops resume in the order they began waiting. In frame 1, c stops a (resumed before it) and d
  // (still to come), then starts e, which takes the memory d left: neither stopped one runs again,
  // and e, which began waiting inside c's turn, runs once a frame from the next one, before c.
  Runner& r = Make();
  SequenceHandle a = r.StartSequence(r.Loop("a"));
  r.StartSequence(r.Loop("b"));
  // Declared ahead of the function that captures it by reference and filled in only after c has
  // started. That is early enough, since c reads it in frame 1.
  SequenceHandle d;
  r.StartSequence(r.Loop("c", [&] {
    r.StopSequence(a);
    r.StopSequence(d);
    r.StartSequence(r.Loop("e"));
  }));
  d = r.StartSequence(r.Loop("d"));
  ctx.Step(3);
  // Frame 0 appears twice: the first row is written inside the start calls, the second by the
  // frame itself. In frame 1, e stands before c because c starts it, and so runs its first turn,
  // before marking itself.
  EXPECT_EQ(r.marks, (std::vector<std::string>{"a@0", "b@0", "c@0", "d@0",                //
                                               "a@0", "b@0", "c@0", "d@0", "late@0",      //
                                               "a@1", "b@1", "e@1", "c@1", "late@1",      //
                                               "b@2", "e@2", "c@2", "late@2"}));
  EXPECT_FALSE(ctx.Rt().Sequences().IsRunning(a));
  // b, c and e are left.
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 3u);
}

TEST_F(Sequences, WaitUntilAndWaitForAnother) {
  Runner& r = Make();
  bool flag = false;
  r.StartSequence(r.Until(&flag));
  SequenceHandle inner = r.StartSequence(r.Waits(Kind(WaitKind::Seconds, 0.05f)));
  r.StartSequence(r.Outer(inner));
  ctx.Step(2);
  // Set after frames 0 and 1, so the condition is first seen true in frame 2.
  flag = true;
  ctx.Step(2);
  EXPECT_NE(std::find(r.marks.begin(), r.marks.end(), "until@2"), r.marks.end());
  auto end = std::find(r.marks.begin(), r.marks.end(), "end@2");
  ASSERT_NE(end, r.marks.end());
  // A waiter that resumed only at a later point would come after "late@2" or in another frame.
  EXPECT_EQ(*(end + 1), "outer@2") << "the waiter resumes as soon as the other finishes";
  // Waiting for a finished sequence goes on in the next frame.
  r.StartSequence(r.Outer(inner));
  ctx.Step(2);
  // Four frames have run, so the next one is frame 4.
  EXPECT_EQ(std::count(r.marks.begin(), r.marks.end(), "outer@4"), 1) << "in the next frame";
}

TEST_F(Sequences, StopIsHarmlessOnFinishedAndEmptyHandles) {
  Runner& r = Make();
  int n = 0;
  SequenceHandle h = r.StartSequence(r.Forever(&n));
  ctx.Step(2);
  r.StopSequence(h);
  // Stopping also empties the handle that was passed in.
  EXPECT_TRUE(h.IsNull());
  ctx.Step(2);
  // One count in the start call and one each in frames 0 and 1. The two frames after the stop add
  // none.
  EXPECT_EQ(n, 3);
  SequenceHandle done = r.StartSequence(r.Waits(Kind(WaitKind::NextFrame)));
  ctx.Step(2);
  r.StopSequence(done);
  SequenceHandle empty;
  r.StopSequence(empty);
  r.StopAllSequences();
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 0u);
}

TEST_F(Sequences, RefusedOnInactiveObjectWithAWarning) {
  Runner& r = Make();
  r.Owner().SetActive(false);
  LogCapture log;
  int n = 0;
  SequenceHandle h = r.StartSequence(r.Forever(&n));
  EXPECT_TRUE(h.IsNull());
  // Not even the part before the first wait was run.
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "StartSequence on inactive object 'r'"));
}

TEST_F(Sequences, DeactivatingOrDestroyingTheObjectStopsItsSequences) {
  Runner& r = Make();
  int n = 0;
  r.StartSequence(r.Forever(&n));
  ctx.Step();
  r.Owner().SetActive(false);
  ctx.Step(3);
  // One count in the start call and one in frame 0.
  EXPECT_EQ(n, 2);
  r.Owner().SetActive(true);
  ctx.Step(3);
  EXPECT_EQ(n, 2) << "reactivation does not restart them";
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 0u);

  Runner& s = *ctx.Spawn("s").AddComponent<Runner>();
  s.StartSequence(s.Forever(&n));
  ctx.Rt().Destroy(&s.Owner());
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 0u) << "stopped as soon as the object is marked";
}

TEST_F(Sequences, SequenceThatDestroysItsObjectRunsToItsNextWait) {
  Runner& r = Make();
  // After the steps r refers to a destroyed component, so only this reference can be asked whether
  // it is gone.
  Ref<Runner> ref(&r);
  r.StartSequence(r.DestroySelf());
  // A copy taken while the component still exists, since its marks go away with it.
  std::vector<std::string> seen = r.marks;
  ctx.Step(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"before@0", "after@0"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 0u);
}

}  // namespace
}  // namespace engine::test

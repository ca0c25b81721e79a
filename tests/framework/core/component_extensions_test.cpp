/*
 * Exercises helpers that start, replace, stop and delay coroutine sequences belonging to a
 * component. The tests pass `host.handle` by reference, so the helpers can store the running
 * sequence there or empty it, while the routines write to `host.log` to show which parts ran and
 * in what order. A routine's first part has run by the time RestartRoutine returns; later parts
 * need ctx.Step(). Frames are 1/60 s.
 */
#include "framework/core/component_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/engine_test_context.h"

namespace framework {
namespace {

using engine::Sequence;
using engine::SequenceHandle;

class Host final : public engine::Component {
 public:
  SequenceHandle handle;
  std::vector<std::string> log;
};

// Logs "<name>.start", then "<name>.<n>" on each of `steps` later frames.
Sequence Steps(Host& host, std::string name, int steps) {
  // `name` is taken by value so that the coroutine keeps its own copy; a reference to the caller's
  // temporary would dangle after the first wait.
  host.log.push_back(name + ".start");
  for (int i = 1; i <= steps; ++i) {
    co_await engine::NextFrame{};
    host.log.push_back(name + "." + std::to_string(i));
  }
}

class ComponentExtensionsTest : public ::testing::Test {
 protected:
  ComponentExtensionsTest() : host(*ctx.Spawn("Host").AddComponent<Host>()) {}
  bool Running(SequenceHandle h) { return ctx.Rt().Sequences().IsRunning(h); }

  // Must stay declared before `host`: members are initialised in declaration order, and `host` is
  // bound to a component spawned through `ctx`.
  engine::test::EngineTestContext ctx;
  Host& host;
};

TEST_F(ComponentExtensionsTest, RestartWithAnEmptyHandleOnlyStoresAndStarts) {
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "a", 2));
  EXPECT_TRUE(Running(host.handle));
  EXPECT_EQ(host.log, (std::vector<std::string>{"a.start"}));
  // One frame more than the routine has waits, to show that nothing is logged after its end.
  ctx.Step(3);
  EXPECT_EQ(host.log, (std::vector<std::string>{"a.start", "a.1", "a.2"}));
}

TEST_F(ComponentExtensionsTest, TwoRestartsInARowLeaveOnlyTheSecondRunning) {
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "a", 3));
  // Copied because the next restart overwrites `host.handle`, and the old sequence could not be
  // queried afterwards.
  const SequenceHandle first = host.handle;
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "b", 3));
  EXPECT_FALSE(Running(first));
  EXPECT_TRUE(Running(host.handle));
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 1u);
  ctx.Step(4);
  EXPECT_EQ(host.log, (std::vector<std::string>{"a.start", "b.start", "b.1", "b.2", "b.3"}));
}

Sequence RestartsItselfLater(Host& host) {
  host.log.push_back("old.start");
  co_await engine::NextFrame{};
  // `host.handle` names this very routine by now, so the restart stops its own caller. A running
  // body cannot be cut off midway; the stop takes effect at the next co_await.
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "new", 1));
  host.log.push_back("old.after-restart");  // runs on to its next wait, then stops there
  co_await engine::NextFrame{};
  host.log.push_back("old.never");
}

Sequence RestartsItselfAtOnce(Host& host) {
  host.log.push_back("old.start");
  // Runs before the outer RestartRoutine has returned. The outer call must still end the old
  // routine and must not stop the new one.
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "new", 1));
  co_await engine::NextFrame{};
  host.log.push_back("old.never");
}

Sequence StopsItselfAtOnce(Host& host) {
  host.log.push_back("old.start");
  ComponentExtensions::SafeStopRoutine(host, host.handle);
  co_await engine::NextFrame{};
  host.log.push_back("old.never");
}

TEST_F(ComponentExtensionsTest, ARoutineThatRestartsItsOwnPurposeHandsOverToTheNewOne) {
  struct Case {
    const char* name;
    Sequence (*routine)(Host&);
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"after a wait", RestartsItselfLater, {"old.start", "new.start", "old.after-restart", "new.1"}},
      {"in its first part", RestartsItselfAtOnce, {"old.start", "new.start", "new.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host is shared between the cases, so the second restart begins with a handle to a
    // sequence that has already finished.
    host.log.clear();
    ComponentExtensions::RestartRoutine(host, host.handle, c.routine(host));
    ctx.Step(4);
    EXPECT_EQ(host.log, c.log);
    EXPECT_EQ(ctx.Rt().Sequences().Count(), 0u);
  }
}

TEST_F(ComponentExtensionsTest, ARoutineThatStopsItsOwnPurposeInItsFirstPartEndsThere) {
  ComponentExtensions::RestartRoutine(host, host.handle, StopsItselfAtOnce(host));
  // The outer RestartRoutine must not store the handle of a routine that has already stopped
  // itself.
  EXPECT_TRUE(host.handle.IsNull());
  ctx.Step(3);
  EXPECT_EQ(host.log, (std::vector<std::string>{"old.start"}));
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 0u);
}

TEST_F(ComponentExtensionsTest, SafeStopStopsAndAlwaysEmptiesTheHandle) {
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "a", 3));
  const SequenceHandle running = host.handle;
  ComponentExtensions::SafeStopRoutine(host, host.handle);
  EXPECT_TRUE(host.handle.IsNull());
  EXPECT_FALSE(Running(running));
  ctx.Step(4);
  EXPECT_EQ(host.log, (std::vector<std::string>{"a.start"}));

  ComponentExtensions::SafeStopRoutine(host, host.handle);  // already empty
  EXPECT_TRUE(host.handle.IsNull());

  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "b", 1));
  ctx.Step(3);  // finished by itself; the handle still names it
  // A handle that is not null does not mean a running sequence; ask IsRunning for that.
  EXPECT_FALSE(host.handle.IsNull());
  ComponentExtensions::SafeStopRoutine(host, host.handle);
  EXPECT_TRUE(host.handle.IsNull());
}

TEST_F(ComponentExtensionsTest, RestartOnAnInactiveComponentIsRefusedAndLeavesTheHandleEmpty) {
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "a", 3));
  host.Owner().SetActive(false);
  engine::LogCapture log;
  ComponentExtensions::RestartRoutine(host, host.handle, Steps(host, "b", 1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "inactive object 'Host'"));
  // The refused restart also drops the handle of "a", so the caller is not left holding an
  // outdated one.
  EXPECT_TRUE(host.handle.IsNull());
}

struct DelayCase {
  const char* name;
  bool useRealTime;
  float timeScale;
  bool runs;  ///< within the first 0.5 s of real time
};

TEST_F(ComponentExtensionsTest, DelayExecuteRunsOnceAfterItsDelayInGameOrRealTime) {
  // At quarter speed, 0.5 s of real time is only 0.125 s of game time, short of the 0.25 s delay,
  // so that case has not run yet.
  const DelayCase cases[] = {
      {"game time", false, 1.0f, true},
      {"game time, frozen", false, 0.0f, false},
      {"real time, frozen", true, 0.0f, true},
      {"game time, quarter speed", false, 0.25f, false},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(c.timeScale);
    int calls = 0;
    // The action refers to the loop's local `calls`, so it has to run before the iteration ends;
    // the last 30 frames see to that.
    ComponentExtensions::DelayExecute(host, 0.25f, [&] { ++calls; }, c.useRealTime);
    ctx.Step(14);  // 0.233 s
    EXPECT_EQ(calls, 0);
    ctx.Step(16);  // 0.5 s
    EXPECT_EQ(calls, c.runs ? 1 : 0);
    // The time scale is global, so it is put back here for the frames below and for later tests.
    engine::Time::SetTimeScale(1.0f);
    ctx.Step(30);
    EXPECT_EQ(calls, 1) << "a frozen game-time delay goes on once time runs again";
  }
}

TEST_F(ComponentExtensionsTest, DelayedActionNeverRunsOnceItsObjectIsDeactivated) {
  int calls = 0;
  ComponentExtensions::DelayExecute(host, 0.1f, [&] { ++calls; });
  host.Owner().SetActive(false);
  // 20 frames are 0.33 s, past the 0.1 s delay. The same wait after reactivation shows that the
  // action was dropped, not merely held back.
  ctx.Step(20);
  host.Owner().SetActive(true);
  ctx.Step(20);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace framework

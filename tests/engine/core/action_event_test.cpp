/*
 * Checks the engine's two callback holders: Action, whose callbacks may be bound to an owner, and
 * Event, which hands a typed argument to listeners added by code. The tests count or record calls
 * to pin down call order, additions made during a call, and owners that are destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

class Listener : public Component {};

TEST(Action, CallsAllInAppendOrderAndMayBeEmpty) {
  Action<> empty;
  empty.Invoke();
  EXPECT_TRUE(empty.Empty());
  std::vector<int> order;
  Action<int> a;
  a += [&](int v) { order.push_back(v * 1); };
  a += [&](int v) { order.push_back(v * 10); };
  a.Invoke(2);
  EXPECT_EQ(order, (std::vector<int>{2, 20}));
}

TEST(Action, CallbackAddedWhileInvokingWaitsForTheNextCall) {
  Action<> a;
  int calls = 0;
  a += [&] {
    ++calls;
    a += [&] { ++calls; };
  };
  a.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a.Count(), 2u);
}

TEST(Action, BoundCallbackIsSkippedOnceItsOwnerIsGone) {
  EngineTestContext ctx;
  Listener* l = ctx.Spawn("l").AddComponent<Listener>();
  Action<> a;
  int calls = 0;
  a.Add(*l, [&] { ++calls; });
  a.Invoke();
  ctx.Rt().Destroy(&l->Owner());
  // Destroy takes effect at the end of a frame, so one must pass before the second Invoke can find
  // the owner gone.
  ctx.Step();
  a.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a.Count(), 1u) << "never removed, still never called";
}

TEST(Event, TypedArgumentReachesCodeListeners) {
  Event<std::string> e;
  std::string got;
  e.AddListener([&](std::string s) { got = s; });
  e.Invoke("hit");
  EXPECT_EQ(got, "hit");
  EXPECT_EQ(e.ListenerCount(), 1u);
}

}  // namespace
}  // namespace engine::test

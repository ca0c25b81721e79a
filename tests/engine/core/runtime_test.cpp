/*
 * Pins down how a runtime looks after its systems: which runtime is current while several live and
 * die, where a component's system lookup leads, in what order objects and systems end, and when
 * run statics return to their declared values. Systems and the probe component append lines to one
 * shared log, so a test can compare a whole lifetime as a single list of strings. The fixture
 * empties that log before each test, because it lives as long as the program does.
 */
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

Calls& Said() {
  static Calls log;
  return log;
}

// Systems that say when they are made and ended, and which runtime made them.
template <int N>
struct NumberedSystem {
  // AddSystem puts the runtime in front of the caller's arguments, so tests pass only the label. N
  // is not used in the body: it just makes each number a separate type, and systems are looked up
  // by type.
  NumberedSystem(Runtime& owner, std::string label) : runtime(owner), name(std::move(label)) {
    Said().push_back(name + ".made");
  }
  ~NumberedSystem() { Said().push_back(name + ".ended"); }
  Runtime& runtime;
  std::string name;
};
using FirstSystem = NumberedSystem<1>;
using SecondSystem = NumberedSystem<2>;

// Says, as it is destroyed, whether it still reaches its runtime's first system.
class Probe : public Component {
 public:
  void OnDestroy() override {
    // The lookup runs while the object is being destroyed, and the name is read through the
    // pointer, so the system has to be alive at that moment.
    const FirstSystem* first = GetSystem<FirstSystem>();
    Said().push_back(std::string("probe.OnDestroy ") + (first ? "reaches " + first->name : "reaches nothing"));
  }
};

class RuntimeSystems : public ::testing::Test {
 protected:
  void SetUp() override { Said().clear(); }
};

TEST_F(RuntimeSystems, CurrentIsNeverAFreedRuntimeInEitherOrderOfFreeing) {
  for (const bool freeFirstMadeFirst : {true, false}) {
    SCOPED_TRACE(freeFirstMadeFirst ? "made A, B; freed A, B" : "made A, B; freed B, A");
    auto a = std::make_unique<Runtime>();
    auto b = std::make_unique<Runtime>();
    EXPECT_EQ(Runtime::Current(), b.get());
    // These are references to the owning pointers, so reset() frees the runtime itself. Freeing A
    // first leaves B current. Freeing B first removes the current one, and the older A has to take
    // its place.
    std::unique_ptr<Runtime>& first = freeFirstMadeFirst ? a : b;
    std::unique_ptr<Runtime>& second = freeFirstMadeFirst ? b : a;
    first.reset();
    EXPECT_EQ(Runtime::Current(), second.get());
    // The clock reads the current runtime: a freed one here is a use after free under ASan.
    second->Frame(0.1f);
    EXPECT_EQ(Time::FrameCount(), 1u);
    second.reset();
    EXPECT_EQ(Runtime::Current(), nullptr);
    EXPECT_EQ(Time::FrameCount(), 0u) << "with no runtime the clock reads zero";
  }
}

TEST_F(RuntimeSystems, AComponentReachesTheSystemOfItsOwnRuntimeNotTheCurrentOne) {
  Runtime a;
  a.AddSystem<FirstSystem>("a's");
  Probe* inA = a.CreateObject("inA").AddComponent<Probe>();
  {
    // Made later, so it becomes the current runtime while a still lives. A lookup that went
    // through Current() would now answer "b's".
    Runtime b;
    b.AddSystem<FirstSystem>("b's");
    ASSERT_EQ(Runtime::Current(), &b);
    ASSERT_NE(inA->GetSystem<FirstSystem>(), nullptr);
    EXPECT_EQ(inA->GetSystem<FirstSystem>()->name, "a's");
    EXPECT_EQ(inA->GetSystem<SecondSystem>(), nullptr);
  }
  EXPECT_EQ(inA->GetSystem<FirstSystem>(), a.System<FirstSystem>());
  EXPECT_EQ(&a.System<FirstSystem>()->runtime, &a);

  Template prefab("Prefab");
  GameObject& root = prefab.Space().Create("Root");
  prefab.SetRoot(root);
  EXPECT_EQ(root.AddComponent<Probe>()->GetSystem<FirstSystem>(), nullptr) << "a template's object runs in no run";
}

TEST_F(RuntimeSystems, SystemsEndAfterTheObjectsNewestFirst) {
  {
    // The inner scope ends the runtime before the log is compared.
    Runtime runtime;
    runtime.AddSystem<FirstSystem>("first");
    runtime.AddSystem<SecondSystem>("second");
    runtime.CreateObject("o").AddComponent<Probe>();
  }
  // The probe still reaches "first" because objects are destroyed before systems. The systems then
  // end in reverse order of being added, so a later system can rely on an earlier one to its very
  // end.
  EXPECT_EQ(Said(), (Calls{"first.made", "second.made", "probe.OnDestroy reaches first", "second.ended", "first.ended"}));
}

TEST_F(RuntimeSystems, ASecondSystemOfATypeIsRefusedAndARemovedOneIsGone) {
  Runtime runtime;
  FirstSystem& kept = runtime.AddSystem<FirstSystem>("kept");
  LogCapture warnings;
  FirstSystem& again = runtime.AddSystem<FirstSystem>("refused");
  EXPECT_EQ(&again, &kept);
  EXPECT_TRUE(warnings.Contains(LogLevel::Warn, "already has a system"));
  // Only one line in the log: the refused system is never constructed, and the caller gets the
  // existing one back.
  EXPECT_EQ(Said(), (Calls{"kept.made"}));

  Probe* probe = runtime.CreateObject("o").AddComponent<Probe>();
  runtime.RemoveSystem<FirstSystem>();
  runtime.RemoveSystem<FirstSystem>();  // harmless when there is none
  EXPECT_EQ(probe->GetSystem<FirstSystem>(), nullptr);
  EXPECT_EQ(Said(), (Calls{"kept.made", "kept.ended"}));
}

// Class-wide fields of a test's own, as a component declares them.
struct Counters {
  static inline RunStatic<int> count{7};
  static inline RunStatic<std::vector<std::string>> names{std::vector<std::string>{"first"}};
};

TEST_F(RuntimeSystems, RunStaticsGoBackToTheirDeclaredValuesWhenTheLastRuntimeEnds) {
  auto a = std::make_unique<Runtime>();
  auto b = std::make_unique<Runtime>();
  // Changes both fields away from their declared values: 7 becomes 3 and then 4, and the vector
  // grows to two names. Ending a leaves the 4, as b still lives, and ending b brings back 7 and
  // the single name.
  Counters::count = 3;
  ++Counters::count;
  Counters::names->push_back("second");
  a.reset();
  EXPECT_EQ(Counters::count, 4) << "a run still goes on";
  b.reset();
  EXPECT_EQ(Counters::count, 7);
  EXPECT_EQ(*Counters::names, std::vector<std::string>{"first"});
  // A lower bound and not an exact count, since other run statics linked into the same program
  // would be counted as well.
  EXPECT_GE(detail::RunStaticBase::Count(), 2) << "each field registered itself where it is declared";
}

}  // namespace
}  // namespace engine

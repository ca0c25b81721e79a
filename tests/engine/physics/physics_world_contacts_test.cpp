// Contact phases as the world buffers them after each step.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics_world.h"
#include "physics_test_util.h"

namespace engine {
namespace {

using testing::Ball;
using testing::Events;
using testing::Ground;
using testing::kStep;
using testing::StepFor;
using testing::TriggerBox;

/// "E", "S", "X" per event of the pair in this step, "-" when it reported nothing.
std::string PhaseOf(const std::vector<ContactEvent>& events, BodyId a, BodyId b) {
  // Accepts the pair either way round, because the world decides which body becomes a. Events of
  // several steps give several letters, such as "ESX".
  std::string out;
  for (const ContactEvent& e : events)
    if ((e.a == a && e.b == b) || (e.a == b && e.b == a))
      out += e.phase == ContactPhase::Enter ? "E" : e.phase == ContactPhase::Stay ? "S" : "X";
  return out.empty() ? "-" : out;
}

// What is done to the visitor before a step. Disable keeps the body and its id, while Destroy ends
// it.
enum class Action { None, TeleportOut, TeleportIn, Disable, Enable, Destroy };

struct SequenceCase {
  const char* name;
  std::vector<Action> steps;  // one action before each step
  // A step without events counts as "-", so the string is as long as the list of steps.
  std::string expected;       // one phase letter per step
};

TEST(PhysicsWorldContacts, TriggerEnterStayExitSequences) {
  const SequenceCase cases[] = {
      {"stays inside", {Action::None, Action::None, Action::None}, "ESS"},
      {"teleported out and back", {Action::None, Action::TeleportOut, Action::None, Action::TeleportIn}, "EX-E"},
      {"disabled then enabled", {Action::None, Action::Disable, Action::None, Action::Enable}, "EX-E"},
      {"destroyed inside", {Action::None, Action::None, Action::Destroy, Action::None}, "ESX-"},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    world.SetGravity({});
    const BodyId zone = world.CreateBody(TriggerBox({0, 0, 0}, {2, 2, 2}));
    // A kinematic body without gravity stays where it is put, so only SetPose moves it in or out
    // of the zone.
    const BodyId visitor = world.CreateBody(Ball({0, 0, 0}, 0.3f, BodyType::Kinematic));
    std::string seen;
    for (Action a : c.steps) {
      if (a == Action::TeleportOut) world.SetPose(visitor, {10, 0, 0}, {});
      if (a == Action::TeleportIn) world.SetPose(visitor, {0, 0, 0}, {});
      if (a == Action::Disable) world.SetEnabled(visitor, false);
      if (a == Action::Enable) world.SetEnabled(visitor, true);
      // The visitor's id is still used after this, but only for comparison with the ids in the
      // events.
      if (a == Action::Destroy) world.DestroyBody(visitor);
      world.Step(kStep);
      // Emptying the buffer after each step makes the letters added below belong to that step
      // alone.
      const auto events = Events(world);
      seen += PhaseOf(events, zone, visitor);
      for (const ContactEvent& e : events) EXPECT_TRUE(e.trigger);
    }
    EXPECT_EQ(seen, c.expected);
  }
}

struct PairCase {
  const char* name;
  BodyType zone;
  bool zoneTrigger;
  BodyType visitor;
  bool reports;
};

// The table shows the rule: with a trigger, one side must be other than static, and between two
// solids one side must be dynamic. Two kinematic solids report nothing, although both can be
// moved.
TEST(PhysicsWorldContacts, APairReportsOnlyWhenSomethingCanMove) {
  const PairCase cases[] = {
      {"static trigger, static collider", BodyType::Static, true, BodyType::Static, false},
      {"static trigger, kinematic collider", BodyType::Static, true, BodyType::Kinematic, true},
      {"static trigger, dynamic collider", BodyType::Static, true, BodyType::Dynamic, true},
      {"kinematic trigger, static collider", BodyType::Kinematic, true, BodyType::Static, true},
      {"static solid, kinematic solid", BodyType::Static, false, BodyType::Kinematic, false},
      {"kinematic solid, kinematic solid", BodyType::Kinematic, false, BodyType::Kinematic, false},
      {"static solid, dynamic solid", BodyType::Static, false, BodyType::Dynamic, true},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    world.SetGravity({});
    BodyDef zoneDef = TriggerBox({0, 0, 0}, {2, 2, 2}, c.zone);
    // TriggerBox always makes a trigger, so the solid cases have to switch the flag off.
    zoneDef.shape.isTrigger = c.zoneTrigger;
    const BodyId zone = world.CreateBody(zoneDef);
    // The ball spans y = 0.6 to 1.2 and the zone ends at 1, so they overlap in the first step.
    // That step can only give an enter.
    const BodyId visitor = world.CreateBody(Ball({0, 0.9f, 0}, 0.3f, c.visitor));
    world.Step(kStep);
    EXPECT_EQ(PhaseOf(Events(world), zone, visitor), c.reports ? "E" : "-");
  }
}

// All three boxes overlap one another, so the missing event between a and b comes from both being
// static and not from their placement.
TEST(PhysicsWorldContacts, TriggerBetweenTwoTriggersNeedsABody) {
  PhysicsWorld world;
  const BodyId a = world.CreateBody(TriggerBox({0, 0, 0}));
  const BodyId b = world.CreateBody(TriggerBox({0.5f, 0, 0}));
  const BodyId moving = world.CreateBody(TriggerBox({0, 0.5f, 0}, {1, 1, 1}, BodyType::Kinematic));
  world.Step(kStep);
  const auto events = Events(world);
  EXPECT_EQ(PhaseOf(events, a, b), "-");
  EXPECT_EQ(PhaseOf(events, a, moving), "E");
  EXPECT_EQ(PhaseOf(events, b, moving), "E");
}

TEST(PhysicsWorldContacts, LandingGivesCollisionWithPointNormalAndImpactSpeed) {
  PhysicsWorld world;
  const BodyId ground = world.CreateBody(Ground());
  // The ball's lowest point starts 0.3 above the ground, so it gathers speed before it lands. The
  // world keeps its default gravity here.
  const BodyId ball = world.CreateBody(Ball({0, 0.8f, 0}));
  std::vector<ContactEvent> first;
  // Stops at the first step that reports anything, so first holds the landing alone. The bound of
  // 50 steps, or 1 s, ends the test if the ball never lands.
  for (int i = 0; i < 50 && first.empty(); ++i) {
    world.Step(kStep);
    first = Events(world);
  }
  ASSERT_EQ(first.size(), 1u);
  const ContactEvent& e = first[0];
  EXPECT_EQ(e.phase, ContactPhase::Enter);
  EXPECT_FALSE(e.trigger);
  // Pairs come lower slot first: the ground was created first.
  EXPECT_EQ(e.a, ground);
  EXPECT_EQ(e.b, ball);
  EXPECT_NEAR(e.point.y, 0.0f, 0.05f);
  EXPECT_NEAR(e.normal.y, -1.0f, 1e-3f) << "on the ball, pointing towards the ground";
  EXPECT_GT(e.relativeVelocity.y, 1.0f) << "ground minus ball: the ball falls";
  // The events of these five steps pile up untaken, and back() below is the newest of them.
  StepFor(world, 5);
  const auto later = Events(world);
  ASSERT_FALSE(later.empty());
  EXPECT_EQ(later.back().phase, ContactPhase::Stay);
}

TEST(PhysicsWorldContacts, EventsOfStepsNotTakenAccumulateInOrder) {
  PhysicsWorld world;
  world.SetGravity({});
  const BodyId zone = world.CreateBody(TriggerBox({}));
  const BodyId visitor = world.CreateBody(Ball({}, 0.2f, BodyType::Kinematic));
  world.Step(kStep);
  world.Step(kStep);
  // Destroying a touching body puts its exit into the buffer at once: no step follows, yet the
  // result below ends in X.
  world.DestroyBody(visitor);
  EXPECT_EQ(PhaseOf(Events(world), zone, visitor), "ESX");
  EXPECT_TRUE(Events(world).empty()) << "taking empties the buffer";
}

TEST(PhysicsWorldContacts, IgnoredPairPassesThroughUntilUnignoredOrDestroyed) {
  PhysicsWorld world;
  world.SetGravity({});
  const BodyId a = world.CreateBody(Ball({0, 0, 0}, 0.5f, BodyType::Kinematic));
  const BodyId zone = world.CreateBody(TriggerBox({0, 0, 0}));
  world.SetIgnoreCollision(a, zone, true);
  // Repeated on purpose: ignoring is a state and not a count, so a single un-ignore must be
  // enough.
  world.SetIgnoreCollision(a, zone, true);
  world.Step(kStep);
  EXPECT_EQ(PhaseOf(Events(world), a, zone), "-");
  // The bodies are named in the other order than above, and the call must still find the same
  // pair.
  world.SetIgnoreCollision(zone, a, false);
  world.Step(kStep);
  EXPECT_EQ(PhaseOf(Events(world), a, zone), "E") << "one un-ignore undoes a repeated ignore";
  world.SetIgnoreCollision(a, zone, true);
  world.DestroyBody(a);
  // A new body may reuse the old one's memory: the zone must not ignore it.
  const BodyId b = world.CreateBody(Ball({0, 0, 0}, 0.5f, BodyType::Kinematic));
  // Throws away the events left over from destroying a, so that the next check sees only the step
  // below.
  Events(world);
  world.Step(kStep);
  EXPECT_EQ(PhaseOf(Events(world), b, zone), "E");
}

TEST(PhysicsWorldContacts, JoinedBodiesDoNotCollideUnlessAsked) {
  for (bool enableCollision : {false, true}) {
    SCOPED_TRACE(enableCollision);
    PhysicsWorld world;
    world.SetGravity({});
    const BodyId a = world.CreateBody(Ball({0, 0, 0}));
    // Two balls of radius 0.5 only 0.8 apart overlap by 0.2, so without the joint's rule they
    // would report contact in the first step.
    const BodyId b = world.CreateBody(Ball({0.8f, 0, 0}));
    world.CreateJoint({.type = JointType::Fixed, .body = b, .connectedBody = a, .enableCollision = enableCollision});
    world.Step(kStep);
    EXPECT_EQ(PhaseOf(Events(world), a, b), enableCollision ? "E" : "-");
  }
}

}  // namespace
}  // namespace engine

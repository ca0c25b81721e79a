// Contact callbacks as components receive them, and the step's place in the frame.
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/display_poses.h"
#include "engine/core/log.h"

#include "physics_scene_fixture.h"
#include "tests/support/pose_hash.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

// Works on a copy, for checks in which the order of the two sides' callbacks does not matter.
Calls Sorted(Calls c) {
  std::sort(c.begin(), c.end());
  return c;
}

// zoneBody puts a kinematic Rigidbody on the zone. visitorKinematic counts only together with
// visitorBody, because Ball() adds no Rigidbody without it.
struct ReceiverCase {
  const char* name;
  bool zoneTrigger;
  bool zoneBody;
  bool visitorBody;
  bool visitorKinematic;
  Calls expected;  // sorted
};

// The table shows the rule: a trigger pair needs a Rigidbody on at least one side, a solid pair
// needs a dynamic one, and either both objects are called or neither is.
TEST_F(PhysicsScene, WhichObjectReceivesWhichCallback) {
  const ReceiverCase cases[] = {
      {"static trigger, kinematic visitor", true, false, true, true,
       {"Visitor.TriggerEnter(Zone)", "Zone.TriggerEnter(Visitor)"}},
      {"static trigger, dynamic visitor", true, false, true, false,
       {"Visitor.TriggerEnter(Zone)", "Zone.TriggerEnter(Visitor)"}},
      {"static trigger, static visitor", true, false, false, false, {}},
      {"trigger on a kinematic body, static visitor", true, true, false, false,
       {"Visitor.TriggerEnter(Zone)", "Zone.TriggerEnter(Visitor)"}},
      {"solid scenery, dynamic visitor", false, false, true, false,
       {"Visitor.CollisionEnter(Zone)", "Zone.CollisionEnter(Visitor)"}},
      {"solid scenery, kinematic visitor", false, false, true, true, {}},
  };
  for (const ReceiverCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, c.zoneTrigger);
    if (c.zoneBody) zone.AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The zone's top is at y = 1 and the visitor's lowest point at 0.8, so they overlap by 0.2
    // from the first step on.
    GameObject& visitor = Ball("Visitor", {0, 1.1f, 0}, 0.3f, c.visitorBody, c.visitorKinematic);
    Step();
    EXPECT_EQ(Sorted(Take()), c.expected);
    ctx.Rt().Destroy(&zone);
    ctx.Rt().Destroy(&visitor);
    // Runs a frame so that both objects are really gone. The exits this may log are thrown away by
    // Take(), which gives the next case an empty list.
    Step();
    Take();
  }
}

// What is done to the visitor just before a frame. DisableCollider switches off only its
// SphereCollider, while Deactivate switches off the whole object.
enum class Act { None, TeleportOut, TeleportIn, DisableCollider, EnableCollider, Deactivate, Activate, Destroy };

struct SequenceCase {
  const char* name;
  std::vector<Act> acts;  // one before each frame
  Calls zone;             // what the zone heard, in order
};

// Frames in which nothing is heard leave no entry, so four acts can give three calls. In
// "teleported out and back" the third frame is silent, because the exit came in the second.
TEST_F(PhysicsScene, TriggerEnterStayExitSequences) {
  const SequenceCase cases[] = {
      {"stays inside", {Act::None, Act::None, Act::None},
       {"Zone.TriggerEnter(V)", "Zone.TriggerStay(V)", "Zone.TriggerStay(V)"}},
      {"teleported out and back", {Act::None, Act::TeleportOut, Act::None, Act::TeleportIn},
       {"Zone.TriggerEnter(V)", "Zone.TriggerExit(V)", "Zone.TriggerEnter(V)"}},
      {"collider disabled and enabled", {Act::None, Act::DisableCollider, Act::None, Act::EnableCollider},
       {"Zone.TriggerEnter(V)", "Zone.TriggerExit(V)", "Zone.TriggerEnter(V)"}},
      {"object deactivated and activated", {Act::None, Act::Deactivate, Act::None, Act::Activate},
       {"Zone.TriggerEnter(V)", "Zone.TriggerExit(V)", "Zone.TriggerEnter(V)"}},
      {"destroyed inside", {Act::None, Act::None, Act::Destroy, Act::None},
       {"Zone.TriggerEnter(V)", "Zone.TriggerStay(V)", "Zone.TriggerExit(V)"}},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& v = Ball("V", {0, 0, 0}, 0.3f, true, true);
    v.GetComponent<ContactLog>()->SetEnabled(false);  // only the zone's side is compared here
    // A destroyed object is removed at the end of its frame, and v then refers to nothing. The
    // flag keeps the clean-up below from destroying it again.
    bool destroyed = false;
    for (Act a : c.acts) {
      if (a == Act::TeleportOut) v.GetTransform().SetPosition({10, 0, 0});
      if (a == Act::TeleportIn) v.GetTransform().SetPosition({0, 0, 0});
      if (a == Act::DisableCollider) v.GetComponent<SphereCollider>()->SetEnabled(false);
      if (a == Act::EnableCollider) v.GetComponent<SphereCollider>()->SetEnabled(true);
      if (a == Act::Deactivate) v.SetActive(false);
      if (a == Act::Activate) v.SetActive(true);
      if (a == Act::Destroy) {
        ctx.Rt().Destroy(&v);
        destroyed = true;
      }
      Step();
    }
    EXPECT_EQ(Take(), c.zone);
    ctx.Rt().Destroy(&zone);
    if (!destroyed) ctx.Rt().Destroy(&v);
    Step();
    Take();
  }
}

TEST_F(PhysicsScene, ExitReachesBothSidesWhenOnlyTheColliderIsDisabled) {
  Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject& v = Ball("V", {0, 0, 0}, 0.3f, true, true);
  Step();
  Take();
  // Only the collider goes off. V's ContactLog stays enabled, so V can still hear its own exit.
  v.GetComponent<SphereCollider>()->SetEnabled(false);
  EXPECT_EQ(Sorted(Take()), (Calls{"V.TriggerExit(Zone)", "Zone.TriggerExit(V)"})) << "at once, not at the next step";
}

TEST_F(PhysicsScene, CallbackMayDestroyTheOtherObject) {
  GameObject& zone = Box("Zone", {0, 0, 0}, {4, 2, 2}, true);
  zone.GetComponent<ContactLog>()->onCall = [this](ContactLog&, const std::string& what, Collider& other) {
    // onCall also runs for the exits that follow. Without this check it would destroy the visitors
    // a second time.
    if (what == "TriggerEnter") ctx.Rt().Destroy(&other.Owner());
  };
  Ball("V1", {-1, 0, 0}, 0.3f, true, true);
  Ball("V2", {1, 0, 0}, 0.3f, true, true);
  Step();
  // The destroyed visitors are never called; the zone hears them leave at the end of the frame.
  EXPECT_EQ(Take(), (Calls{"Zone.TriggerEnter(V1)", "Zone.TriggerEnter(V2)", "Zone.TriggerExit(V1)",
                           "Zone.TriggerExit(V2)"}));
  // Further frames show that the exits are not repeated once the visitors are gone.
  Step(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsScene, CallbackMayDisableItsOwnColliderWithoutOutOfOrderCalls) {
  GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone.GetComponent<ContactLog>()->onCall = [&](ContactLog&, const std::string& what, Collider&) {
    // The zone's exit runs onCall again, and the check on the name keeps it from acting twice.
    if (what == "TriggerEnter") zone.GetComponent<BoxCollider>()->SetEnabled(false);
  };
  Ball("V", {0, 0, 0}, 0.3f, true, true);
  Step();
  // The visitor's enter was still pending when the zone left: it gets the exit only.
  EXPECT_EQ(Take(), (Calls{"Zone.TriggerEnter(V)", "Zone.TriggerExit(V)", "V.TriggerExit(Zone)"}));
  // Shows that the visitor's dropped enter does not turn up late and that no exit comes twice.
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsScene, CallbackMayDeactivateItsOwnObject) {
  GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone.GetComponent<ContactLog>()->onCall = [&](ContactLog&, const std::string& what, Collider&) {
    // Unlike disabling the collider, this also silences the zone's own ContactLog. The zone
    // therefore hears no exit, while V still does.
    if (what == "TriggerEnter") zone.SetActive(false);
  };
  Ball("V", {0, 0, 0}, 0.3f, true, true);
  Step();
  EXPECT_EQ(Take(), (Calls{"Zone.TriggerEnter(V)", "V.TriggerExit(Zone)"}));
}

TEST_F(PhysicsScene, CollisionTellsEachSideTheOthersPointOfView) {
  physics.World().SetGravity({0, -9.81f, 0});
  GameObject& ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10}, false);
  // The ball's lowest point starts 0.1 above the ground, which it falls through in about 0.14 s,
  // or 9 frames. The limit of 30 frames below leaves ample room.
  GameObject& ball = Ball("Ball", {0, 0.6f, 0}, 0.5f, true);
  // Stops at the first frame that logs a call, so lastCollision on both sides still describes the
  // enter and not a later stay.
  for (int i = 0; i < 30 && ContactLog::Log().empty(); ++i) Step();
  const Collision onBall = ball.GetComponent<ContactLog>()->lastCollision;
  const Collision onGround = ground.GetComponent<ContactLog>()->lastCollision;
  EXPECT_EQ(onBall.gameObject, &ground);
  // The ground has a collider but no Rigidbody, so the ball gets null here and has to use
  // gameObject to learn what it hit.
  EXPECT_EQ(onBall.rigidbody, nullptr);
  EXPECT_EQ(onGround.rigidbody, ball.GetComponent<Rigidbody>());
  EXPECT_NEAR(onBall.normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
  EXPECT_NEAR(onGround.normal.y, -1.0f, 1e-3f);
  EXPECT_GT(onBall.relativeVelocity.y, 0.0f) << "the ground rises towards the falling ball";
  EXPECT_NEAR(onBall.point.y, 0.0f, 0.05f);
}

// Writes its hooks and its sequence into one list, so the order of entries is the order of the
// calls. log must be set before the first frame, because FixedUpdate uses it without a check.
class StepOrder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void Start() override { StartSequence(EveryStep()); }
  void FixedUpdate() override { log->push_back("FixedUpdate"); }
  void OnTriggerEnter(Collider&) override { log->push_back("TriggerEnter"); }
  Sequence EveryStep() {
    // The endless loop does not block: co_await suspends it until the next fixed step, which gives
    // one entry per step.
    for (;;) {
      co_await NextFixedStep{};
      log->push_back("sequence");
    }
  }
};

TEST_F(PhysicsScene, StepRunsAfterFixedUpdateAndBeforeSequencesWaitingForIt) {
  std::vector<std::string> log;
  GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone.AddComponent<StepOrder>()->log = &log;
  GameObject& v = Ball("V", {10, 0, 0}, 0.3f, true, true);
  // The first frame runs Start, which launches the sequence, while V is still far away. Its
  // entries are cleared so that only the second frame is compared.
  Step();
  log.clear();
  v.GetTransform().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "TriggerEnter", "sequence"}));
}

// Both lists follow the order in which the pieces were created, so start[i] and end[i] belong to
// the same piece.
struct PileRun {
  std::vector<Pose> start, end;
};

/// Drops a pile of balls and boxes through components; the pieces' placements before and after.
PileRun RunPile() {
  // The runtime is local, so each run builds its own scene and physics system and nothing carries
  // over from the run before.
  EngineTestContext ctx;
  ctx.Rt().AddSystem<PhysicsSystem>();
  GameObject& ground = ctx.Spawn("Ground");
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  std::vector<GameObject*> pile;
  for (int i = 0; i < 12; ++i) {
    GameObject& o = ctx.Spawn("Piece");
    // The small offsets in x and z make pieces land off centre. Spacing of 0.55 between pieces 0.5
    // high leaves gaps of 0.05, so none overlap at the start.
    o.GetTransform().SetPosition({0.13f * static_cast<float>(i % 3), 0.6f + 0.55f * static_cast<float>(i), 0.07f * static_cast<float>(i % 2)});
    if (i % 2)
      o.AddComponent<SphereCollider>()->SetRadius(0.25f);
    else
      o.AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    o.AddComponent<Rigidbody>();
    pile.push_back(&o);
  }
  PileRun run;
  // Copies the poses out, since the transforms go on changing while the scene runs.
  auto poses = [&pile] {
    std::vector<Pose> out;
    for (GameObject* o : pile) out.push_back({o->GetTransform().Position(), o->GetTransform().Rotation()});
    return out;
  };
  run.start = poses();
  ctx.Step(240);
  run.end = poses();
  return run;
}

TEST(PhysicsSystemDeterminism, TwoRunsOfTheSameSceneEndBitForBitTheSame) {
  // This test does without the PhysicsScene fixture, whose constructor would otherwise register
  // the components.
  RegisterPhysicsComponents(ComponentRegistry::Instance());
  const PileRun first = RunPile();
  const PileRun second = RunPile();
  // Guards the comparison below, since two runs in which nothing moved would hash alike too. Even
  // the lowest piece has 0.35 to fall.
  EXPECT_GT(SmallestMove(first.start, first.end), 0.2f) << "every piece falls onto the ground or the pile";
  EXPECT_EQ(HashPoses(first.end), HashPoses(second.end));
}

TEST_F(PhysicsScene, AFallingBodyIsDrawnMovingEvenlyInEveryFrameWhileItsTransformMovesInSteps) {
  // Frames of 1/60 s against steps of 1/50 s: one frame in six runs no step.
  DisplayPoses& display = ctx.Rt().AddSystem<DisplayPoses>();
  physics.World().SetGravity({0, -9.81f, 0});
  // Replaces the fixture's setting of one step per frame, so here Step() runs a frame that may
  // hold no physics step.
  Time::SetFixedDeltaTime(0.02f);
  GameObject& ball = Ball("Ball", {0, 10, 0}, 0.5f, true);
  std::vector<float> drawn, simulated;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    drawn.push_back(display.WorldPose(ball.GetTransform()).position.y);
    simulated.push_back(ball.GetTransform().Position().y);
    ASSERT_EQ(ball.GetTransform().Position(), ball.GetComponent<Rigidbody>()->Position()) << "the game sees physics";
  }
  int stills = 0;
  float unevenDrawn = 0.0f, unevenSimulated = 0.0f;
  // Starts at 2 because the change in speed needs the two frames before.
  for (size_t i = 2; i < drawn.size(); ++i) {
    // Exact comparison is right here: a transform that no step has touched keeps the very same
    // value.
    stills += simulated[i] == simulated[i - 1];
    EXPECT_LT(drawn[i], drawn[i - 1]) << "frame " << i;
    // Under gravity alone each frame falls g * dt^2 (0.0027) further than the one before.
    unevenDrawn = std::max(unevenDrawn, std::fabs((drawn[i] - drawn[i - 1]) - (drawn[i - 1] - drawn[i - 2])));
    // Near the end the ball falls at almost 9.8 per second. A frame with a step moves it about 0.2
    // and one without moves it 0, so the raw transform jerks far beyond the 0.1 asked for below.
    unevenSimulated =
        std::max(unevenSimulated, std::fabs((simulated[i] - simulated[i - 1]) - (simulated[i - 1] - simulated[i - 2])));
  }
  // Sixty frames last 1 s and hold about 50 steps, so about ten frames stand still. The loop skips
  // the first two frames, hence nine.
  EXPECT_GE(stills, 9) << "the transform stands still in frames without a step";
  EXPECT_LT(unevenDrawn, 0.006f);
  EXPECT_GT(unevenSimulated, 0.1f);
  // After 1 s the speed is about 9.81, so one step of 0.02 s covers 0.196, the largest lag
  // allowed.
  EXPECT_NEAR(drawn.back(), simulated.back(), 9.81f * 1.0f * 0.02f) << "a step behind at most";
}

TEST_F(PhysicsScene, RemovingTheSystemLeavesComponentsHarmless) {
  GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f, true);
  auto* rb = ball.GetComponent<Rigidbody>();
  EXPECT_TRUE(rb->Body());
  // The fixture's physics reference must not be used after this, so the rest of the test goes
  // through ctx.Rt().
  ctx.Rt().RemoveSystem<PhysicsSystem>();
  EXPECT_EQ(ctx.Rt().System<PhysicsSystem>(), nullptr);
  EXPECT_FALSE(rb->Body());
  ctx.Rt().AddSystem<PhysicsSystem>();
  EXPECT_FALSE(rb->Body()) << "the old world's ids never reach a new world";
  LogCapture log;
  rb->AddForce({1, 0, 0});
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "not in a physics world"));
  // The component now lives beside a system that never made a body for it, and a frame must still
  // run through.
  Step();
}

}  // namespace
}  // namespace engine::test

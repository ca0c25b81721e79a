// ChainSolver on real transforms: the analytic elbow, the pole's side, lengths through scaled and
// turned parents, solving between the frame's updates and LateUpdate, rest pose and misuse.
#include "engine/ik/chain_solver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "tests/engine/ik/ik_test_rig.h"

namespace engine {
namespace {

using test::IkTestRig;

Vector3 P(const GameObject* o) { return o->GetTransform().Position(); }

// Both vectors start at the elbow, which makes this the interior angle: 180 degrees is a straight
// arm, small values a folded one.
float Elbow(const IkTestRig::Arm& a) { return Vector3::Angle(P(a.shoulder) - P(a.elbow), P(a.hand) - P(a.elbow)); }

// The target is given relative to the origin, where the shoulder stands.
struct ArmCase {
  float upper, lower;
  Vector3 target;
};

class ArmElbow : public ::testing::TestWithParam<ArmCase> {};

TEST_P(ArmElbow, SolvedPoseMatchesTheLawOfCosinesAndKeepsBoneLengths) {
  const ArmCase c = GetParam();
  IkTestRig rig;
  IkTestRig::Arm arm = rig.MakeArm(c.upper, c.lower);
  // Many passes and a tight tolerance, so that an early stop by the solver does not show up in the
  // angle compared below.
  arm.solver->iterations = 100;
  arm.solver->tolerance = 1e-6f;
  arm.target->GetTransform().SetPosition(c.target);
  rig.ctx.Step();

  EXPECT_LT(Vector3::Distance(P(arm.hand), c.target), 1e-4f);
  const float d = c.target.Magnitude();
  // Law of cosines for the side opposite the elbow. With both bones 1 and the target at (1, 1, 0),
  // d * d is 2, the cosine is (1 + 1 - 2) / 2 = 0 and the elbow stands at 90 degrees.
  const float cosine = (c.upper * c.upper + c.lower * c.lower - d * d) / (2 * c.upper * c.lower);
  EXPECT_NEAR(Elbow(arm), std::acos(cosine) * Mathf::Rad2Deg, 0.05f);
  EXPECT_NEAR(Vector3::Distance(P(arm.shoulder), P(arm.elbow)), c.upper, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(P(arm.elbow), P(arm.hand)), c.lower, 1e-5f);
}

// Each target is nearer than the two bones' sum, so a triangle exists and acos stays in its
// domain. The elbow ranges from about 16 degrees, for the target close to the shoulder, to 90.
INSTANTIATE_TEST_SUITE_P(Targets, ArmElbow,
                         ::testing::Values(ArmCase{1, 1, {1, 1, 0}}, ArmCase{1, 1, {0.2f, -0.9f, 0}},
                                           ArmCase{0.6f, 0.4f, {-0.3f, 0.5f, 0.2f}},
                                           ArmCase{0.5f, 0.5f, {0.1f, 0.1f, 0}}));

TEST(ChainSolver, UnreachableTargetStretchesTheArmStraightAtIt) {
  IkTestRig rig;
  IkTestRig::Arm arm = rig.MakeArm();
  // Five units away for an arm of length two: the joints must line up at distances 1 and 2 along
  // +Y.
  arm.target->GetTransform().SetPosition({0, 5, 0});
  rig.ctx.Step();
  EXPECT_LT(Vector3::Distance(P(arm.elbow), {0, 1, 0}), 1e-5f);
  EXPECT_LT(Vector3::Distance(P(arm.hand), {0, 2, 0}), 1e-5f);
  EXPECT_FALSE(arm.solver->LastResult().reachable);
}

TEST(ChainSolver, ElbowGoesToThePoleSide) {
  // The same set-up mirrored, so an elbow that always bends to one side fails in one of the two
  // rounds.
  for (float side : {1.0f, -1.0f}) {
    IkTestRig rig;
    IkTestRig::Arm arm = rig.MakeArm();
    GameObject& pole = rig.ctx.Spawn("Pole");
    pole.GetTransform().SetPosition({0.5f, side * 2.0f, 0});
    arm.solver->pole = &pole.GetTransform();
    arm.target->GetTransform().SetPosition({1.2f, 0, 0});
    rig.ctx.Step();
    // Two unit bones spanning 1.2 put the elbow at x 0.6 and sqrt(1 - 0.36) = 0.8 off the line.
    // Multiplying by side makes the expected sign positive in both rounds.
    EXPECT_GT(P(arm.elbow).y * side, 0.5f) << "pole side " << side;
    EXPECT_LT(Vector3::Distance(P(arm.hand), {1.2f, 0, 0}), 1e-3f);
    EXPECT_EQ(arm.solver->PoleTransform(), &pole.GetTransform());
  }
}

TEST(ChainSolver, LongerChainUnderATurnedScaledParentKeepsItsWorldLengths) {
  IkTestRig rig;
  GameObject& body = rig.ctx.Spawn("Body");
  body.GetTransform().SetPosition({3, 1, 0});
  body.GetTransform().SetRotation(Quaternion::Euler(0, 0, 30));
  // Local lengths of 0.5, 0.5 and 0.25 become 1, 1 and 0.5 in the world, which are the values
  // checked at the end.
  body.GetTransform().SetLocalScale({2, 2, 2});
  IkTestRig::Arm arm = rig.MakeArm(0.5f, 0.5f, &body.GetTransform());
  GameObject& finger = rig.ctx.Spawn("Finger", &arm.hand->GetTransform());
  finger.GetTransform().SetLocalPosition({0.25f, 0, 0});
  ChainSolver* solver = finger.AddComponent<ChainSolver>();
  // Counts bones, not joints: finger to hand, hand to elbow, elbow to shoulder.
  solver->chainLength = 3;
  solver->target = &arm.target->GetTransform();
  // The arm's own solver has the same target and would pull the hand onto it, against the chain
  // that wants the finger there.
  rig.ik.Remove(*arm.solver);  // only the three-bone chain runs

  // About 1.61 from the shoulder at (3, 1, 0), well inside the chain's reach of 2.5.
  const Vector3 goal{3.5f, 2.5f, 0.3f};
  arm.target->GetTransform().SetPosition(goal);
  // Several frames, because each solve may stop at its iteration limit and the next one carries on
  // from the pose it left.
  for (int i = 0; i < 10; ++i) rig.ctx.Step();
  EXPECT_LT(Vector3::Distance(P(&finger), goal), 1e-3f);
  // Compared exactly: the base joint is the chain's fixed point and must not pick up even a
  // rounding error.
  EXPECT_EQ(P(arm.shoulder), (Vector3{3, 1, 0}));
  EXPECT_NEAR(Vector3::Distance(P(arm.shoulder), P(arm.elbow)), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(P(arm.elbow), P(arm.hand)), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(P(arm.hand), P(&finger)), 0.5f, 1e-5f);
}

/// Moves the target in Update and records where the hand is in LateUpdate of the same frame.
class Prober : public Component {
 public:
  // Both pointers are borrowed and have to be set before the first Step, as Update and LateUpdate
  // use them unchecked.
  Transform* target = nullptr;
  Transform* hand = nullptr;
  Vector3 goal;
  Vector3 seenInLateUpdate;
  void Update() override { target->SetPosition(goal); }
  void LateUpdate() override { seenInLateUpdate = hand->Position(); }
};

TEST(ChainSolver, SolvesAfterTheFramesUpdatesAndBeforeLateUpdate) {
  IkTestRig rig;
  IkTestRig::Arm arm = rig.MakeArm();
  Prober* probe = rig.ctx.Spawn("Probe").AddComponent<Prober>();
  probe->target = &arm.target->GetTransform();
  probe->hand = &arm.hand->GetTransform();
  // Every frame gets a new goal. A solve that ran before Update, or after LateUpdate, would show
  // the hand at an earlier goal and miss by far more than the tolerance.
  for (Vector3 goal : {Vector3{1, 1, 0}, Vector3{0.5f, -1, 0}, Vector3{-1, 0.5f, 0}}) {
    probe->goal = goal;
    rig.ctx.Step();
    EXPECT_LT(Vector3::Distance(probe->seenInLateUpdate, goal), 2e-3f);
  }
}

TEST(ChainSolver, SolveOnRequestReachesAMovedTargetAtOnce) {
  IkTestRig rig;
  IkTestRig::Arm arm = rig.MakeArm();
  rig.ctx.Step();
  arm.target->GetTransform().SetPosition({0.4f, 1.2f, 0});
  // No Step lies between moving the target and the check, so the call itself must read the new
  // target and write the bones.
  EXPECT_TRUE(arm.solver->Solve());
  EXPECT_LT(Vector3::Distance(P(arm.hand), {0.4f, 1.2f, 0}), 2e-3f);
}

TEST(ChainSolver, FullSnapBackSolvesFromTheRestPoseWhateverCameBefore) {
  IkTestRig rig;
  IkTestRig::Arm wandering = rig.MakeArm();
  IkTestRig::Arm fresh = rig.MakeArm();
  // At full strength each solve starts from the rest pose instead of the last result. Without a
  // pole the elbow's place depends on the starting pose, so leftovers of earlier goals would show
  // there.
  wandering.solver->snapBackStrength = 1.0f;
  for (Vector3 goal : {Vector3{-1, 1, 0}, Vector3{0, -1.5f, 0}, Vector3{0.3f, 0.2f, 0.5f}}) {
    wandering.target->GetTransform().SetPosition(goal);
    rig.ctx.Step();
  }
  const Vector3 goal{1.0f, 0.8f, 0};
  wandering.target->GetTransform().SetPosition(goal);
  // This arm's target has stayed where MakeArm put it until now, so it comes to the shared goal
  // without the other's detours.
  fresh.target->GetTransform().SetPosition(goal);
  rig.ctx.Step();
  EXPECT_LT(Vector3::Distance(P(wandering.elbow), P(fresh.elbow)), 1e-4f);
  EXPECT_LT(Vector3::Distance(P(wandering.hand), P(fresh.hand)), 1e-4f);
}

TEST(ChainSolver, ChainMovedByOthersBetweenSolvesIsReadAgain) {
  // The solver keeps the joints of the pose it wrote; a change made by anyone else to the chain or
  // above it must be seen at the next solve.
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing and get all they
    // change as arguments.
    void (*change)(IkTestRig&, IkTestRig::Arm&, Transform& rigRoot);
  };
  for (Case c : {Case{"the rig above moved",
                      [](IkTestRig&, IkTestRig::Arm&, Transform& root) { root.SetPosition({0.5f, -0.3f, 0}); }},
                 Case{"a bone turned",
                      [](IkTestRig&, IkTestRig::Arm& a, Transform&) {
                        a.shoulder->GetTransform().SetLocalRotation(Quaternion::AngleAxis(-70.0f, Vector3::Forward()));
                      }},
                 Case{"a bone grew",
                      [](IkTestRig&, IkTestRig::Arm& a, Transform&) { a.hand->GetTransform().SetLocalPosition({1.5f, 0, 0}); }},
                 Case{"the arm went under another rig", [](IkTestRig& rig, IkTestRig::Arm& a, Transform&) {
                        GameObject& other = rig.ctx.Spawn("Other");
                        other.GetTransform().SetPosition({-0.4f, 0.6f, 0});
                        // With false the arm keeps its local placement and so jumps along with its
                        // new parent, moving the shoulder in the world.
                        a.shoulder->GetTransform().SetParent(&other.GetTransform(), false);
                      }}}) {
    IkTestRig rig;
    GameObject& root = rig.ctx.Spawn("Rig");
    IkTestRig::Arm arm = rig.MakeArm(1.0f, 1.0f, &root.GetTransform());
    arm.target->GetTransform().SetPosition({1, 1, 0});
    // This first solve gives the solver a written pose to remember. Without it there would be
    // nothing outdated for the change to expose.
    rig.ctx.Step();
    c.change(rig, arm, root.GetTransform());
    // Measured after the change and before the next solve, because one case lengthens the lower
    // bone to 1.5 and that new length is the one to keep.
    const float upperLength = Vector3::Distance(P(arm.shoulder), P(arm.elbow));
    const float lowerLength = Vector3::Distance(P(arm.elbow), P(arm.hand));
    // Set from the shoulder's present place, since some of the changes move it. The offset is
    // about 1.43 long, within reach of both the 2 unit arm and the lengthened one.
    const Vector3 goal = P(arm.shoulder) + Vector3{0.3f, 1.4f, 0};
    arm.target->GetTransform().SetPosition(goal);
    rig.ctx.Step();
    EXPECT_LT(Vector3::Distance(P(arm.hand), goal), 2e-3f) << c.what;
    EXPECT_NEAR(Vector3::Distance(P(arm.shoulder), P(arm.elbow)), upperLength, 1e-4f) << c.what;
    EXPECT_NEAR(Vector3::Distance(P(arm.elbow), P(arm.hand)), lowerLength, 1e-4f) << c.what;
  }
}

TEST(ChainSolver, StartingFromItsOwnWriteGivesTheSamePoseAsReadingTheTransforms) {
  // Two arms chase the same targets; one has its rig touched every frame (set to where it is), so
  // it reads its pose from the transforms at every solve. Both must agree to the last bit.
  IkTestRig rig;
  GameObject& still = rig.ctx.Spawn("Still");
  GameObject& touched = rig.ctx.Spawn("Touched");
  IkTestRig::Arm a = rig.MakeArm(1.0f, 0.8f, &still.GetTransform());
  IkTestRig::Arm b = rig.MakeArm(1.0f, 0.8f, &touched.GetTransform());
  for (int f = 0; f < 60; ++f) {
    // Never farther out than about 1.64, so the target stays inside the arm's full length of 1.8.
    const Vector3 goal{std::cos(f * 0.2f) * 1.2f, std::sin(f * 0.3f) * 1.1f, 0.2f * std::sin(f * 0.5f)};
    a.target->GetTransform().SetPosition(goal);
    b.target->GetTransform().SetPosition(goal);
    touched.GetTransform().SetPosition(touched.GetTransform().Position());
    rig.ctx.Step();
    // ASSERT stops at the first frame that differs; each solve builds on the last pose, so later
    // frames would only repeat that difference.
    ASSERT_EQ(P(a.elbow), P(b.elbow)) << "frame " << f;
    ASSERT_EQ(P(a.hand), P(b.hand)) << "frame " << f;
  }
}

TEST(ChainSolver, UnmovedConvergedChainLeavesTransformVersionsAlone) {
  struct Case {
    const char* what;
    Vector3 goal;
    bool withPole;
  };
  for (Case c : {Case{"reached", {1, 1, 0}, false}, Case{"reached with a pole", {1, 1, 0}, true},
                 Case{"held out of reach", {0, 5, 0}, false}}) {
    IkTestRig rig;
    IkTestRig::Arm arm = rig.MakeArm();
    GameObject& pole = rig.ctx.Spawn("Pole");
    // Placed in every case but only handed to the solver when withPole is set.
    pole.GetTransform().SetPosition({-1, 2, 0});
    if (c.withPole) arm.solver->pole = &pole.GetTransform();
    arm.target->GetTransform().SetPosition(c.goal);
    // A few frames let the chain settle, so that the one measured afterwards has nothing left to
    // improve.
    for (int i = 0; i < 3; ++i) rig.ctx.Step();
    // The hand's world version also changes with any ancestor, so this one number covers writes to
    // the shoulder and elbow too.
    const uint64_t before = arm.hand->GetTransform().WorldVersion();
    rig.ctx.Step();
    EXPECT_EQ(arm.hand->GetTransform().WorldVersion(), before) << c.what;
    EXPECT_FALSE(arm.solver->LastResult().moved) << c.what;
  }
}

TEST(ChainSolver, NoTargetMeansNoSolveAndNoWarning) {
  IkTestRig rig;
  IkTestRig::Arm arm = rig.MakeArm();
  arm.solver->target = nullptr;
  LogCapture log;
  const Quaternion before = arm.shoulder->GetTransform().Rotation();
  // Asked directly and then through a frame: a solver without a target is a normal state, so both
  // ways stay silent and leave the bones as they were.
  EXPECT_FALSE(arm.solver->Solve());
  rig.ctx.Step();
  EXPECT_EQ(arm.shoulder->GetTransform().Rotation(), before);
  EXPECT_EQ(log.Count(LogLevel::Warn), 0);
}

TEST(ChainSolver, ChainLongerThanTheHierarchyWarnsOnceAndLeavesBonesAlone) {
  struct Case {
    int chainLength;
    const char* needle;
  };
  // The hand has just two parents, elbow and shoulder, so 3 asks for one too many, while 0 names
  // no bone at all.
  for (Case c :
       {Case{3, "chainLength 3 needs 3 parents above it, found 2"}, Case{0, "chainLength 0 must be at least 1"}}) {
    IkTestRig rig;
    IkTestRig::Arm arm = rig.MakeArm();
    arm.solver->chainLength = c.chainLength;
    arm.target->GetTransform().SetPosition({0, 1, 0});
    LogCapture log;
    EXPECT_FALSE(arm.solver->Solve());
    // Together with the direct call the bad length is met again and again, yet the count below
    // allows a single warning, so a misconfigured solver does not flood the log.
    rig.ctx.Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, c.needle)) << c.chainLength;
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "'Hand'"));
    EXPECT_EQ(log.Count(LogLevel::Warn), 1);
    EXPECT_EQ(P(arm.hand), (Vector3{2, 0, 0}));
  }
}

TEST(ChainSolver, DisabledOrDeactivatedSolverIsNotSolvedByTheSystem) {
  IkTestRig rig;
  IkTestRig::Arm arm = rig.MakeArm();
  EXPECT_EQ(rig.ik.ChainCount(), 1u);
  arm.solver->SetEnabled(false);
  // The count drops at once, without a Step in between.
  EXPECT_EQ(rig.ik.ChainCount(), 0u);
  arm.target->GetTransform().SetPosition({0, 1, 0});
  rig.ctx.Step();
  // Exact equality with the starting pose shows that nothing was written, not merely that the hand
  // is far from the target.
  EXPECT_EQ(P(arm.hand), (Vector3{2, 0, 0}));
  arm.solver->SetEnabled(true);
  rig.ctx.Step();
  EXPECT_LT(Vector3::Distance(P(arm.hand), {0, 1, 0}), 2e-3f);
  // The solver sits on the hand, two levels below. Deactivating an ancestor must take it out of
  // the system as well.
  arm.shoulder->SetActive(false);
  EXPECT_EQ(rig.ik.ChainCount(), 0u);
}

TEST(ChainSolver, DestroyedSolverLeavesTheSystemWithoutDangling) {
  IkTestRig rig;
  IkTestRig::Arm arm = rig.MakeArm();
  rig.ctx.Rt().Destroy(arm.shoulder);
  // Destroying the shoulder takes the hand and its solver along. The frames run here would touch
  // that solver if the system still held it, and the arm's pointers must not be used from now on.
  rig.ctx.Step(2);
  EXPECT_EQ(rig.ik.ChainCount(), 0u);
}

TEST(ChainSolver, WithoutAnIkSystemItWarnsAndStillSolvesOnRequest) {
  test::EngineTestContext ctx;
  GameObject& root = ctx.Spawn("Root");
  GameObject& tip = ctx.Spawn("Tip", &root.GetTransform());
  tip.GetTransform().SetLocalPosition({1, 0, 0});
  GameObject& goal = ctx.Spawn("Goal");
  goal.GetTransform().SetPosition({0, 3, 0});
  LogCapture log;
  // A bare engine context has no IkSystem to join, and the warning comes while the component is
  // being added.
  ChainSolver* solver = tip.AddComponent<ChainSolver>();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "no IkSystem"));
  solver->chainLength = 1;
  solver->target = &goal.GetTransform();
  ctx.Step();
  // The frame has passed and the tip has not moved: without a system nobody calls the solver.
  EXPECT_EQ(tip.GetTransform().Position(), (Vector3{1, 0, 0}));
  // True means that a solve ran, not that the goal was reached. The goal is 3 away and the single
  // bone is 1 long, so the tip ends at (0, 1, 0).
  EXPECT_TRUE(solver->Solve());
  EXPECT_LT(Vector3::Distance(tip.GetTransform().Position(), {0, 1, 0}), 1e-5f);
}

}  // namespace
}  // namespace engine

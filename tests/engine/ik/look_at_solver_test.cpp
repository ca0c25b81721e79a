// LookAtSolver: the bone's axis on the target, partial weights, the fade when switched off and on,
// parent chains with weights, and poses written by others becoming the base.
#include "engine/ik/look_at_solver.h"

#include <gtest/gtest.h>

#include "tests/engine/ik/ik_test_rig.h"

namespace engine {
namespace {

using test::IkTestRig;

// The head sits one unit above the neck, so goals at height 1 are level with it. The rig is
// declared first because the initialisers below spawn into its context, and members are built in
// declaration order.
struct LookFixture {
  IkTestRig rig;
  GameObject& neck = rig.ctx.Spawn("Neck");
  GameObject& head = rig.ctx.Spawn("Head", &neck.GetTransform());
  GameObject& goal = rig.ctx.Spawn("Goal");
  LookAtSolver* look = nullptr;

  explicit LookFixture(Vector3 forwardAxis = {0, 0, 1}) {
    head.GetTransform().SetLocalPosition({0, 1, 0});
    look = head.AddComponent<LookAtSolver>();
    look->forwardAxis = forwardAxis;
    look->target = &goal.GetTransform();
  }
  // Carries the solver's axis into world space through the head's rotation. The axis is normalised
  // first, so the dot product with ToGoal is the cosine of the angle still missing.
  Vector3 Looking() const { return head.GetTransform().Rotation() * look->forwardAxis.Normalized(); }
  Vector3 ToGoal() const { return (goal.GetTransform().Position() - head.GetTransform().Position()).Normalized(); }
};

struct LookCase {
  Vector3 forwardAxis;
  Vector3 goal;
};

class LookAt : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookAt, BoneAxisPointsAtTheTarget) {
  LookFixture f(GetParam().forwardAxis);
  f.goal.GetTransform().SetPosition(GetParam().goal);
  f.rig.ctx.Step();
  // A cosine of 0.99999 allows about 0.26 degrees of error.
  EXPECT_GT(Vector3::Dot(f.Looking(), f.ToGoal()), 0.99999f);
}

// Goals are world positions while the head is at (0, 1, 0). So {0, 1, -4} lies exactly behind +Z,
// a half turn with no unique turning axis, and {0, 5, 0.1f} is almost on the +Y axis already.
INSTANTIATE_TEST_SUITE_P(Axes, LookAt,
                         ::testing::Values(LookCase{{0, 0, 1}, {3, 1, 0}}, LookCase{{0, 0, 1}, {0, 1, -4}},
                                           LookCase{{1, 0, 0}, {-2, 3, 1}}, LookCase{{0, 1, 0}, {0, 5, 0.1f}},
                                           LookCase{{0, 0, 1}, {0.2f, -3, 0.5f}}));

TEST(LookAtSolver, HalfWeightTurnsHalfTheWay) {
  LookFixture f;
  f.look->weight = 0.5f;
  f.goal.GetTransform().SetPosition({4, 1, 0});  // 90 degrees to the right of +Z at the head's height
  f.rig.ctx.Step();
  EXPECT_NEAR(Vector3::Angle(f.Looking(), {0, 0, 1}), 45.0f, 1e-3f);
  EXPECT_NEAR(f.look->CurrentWeight(), 0.5f, 1e-6f);
}

TEST(LookAtSolver, SwitchedOffFadesBackToTheBasePoseAndOnFadesIn) {
  LookFixture f;
  f.look->weightSpeed = 4.0f;
  f.goal.GetTransform().SetPosition({4, 1, 0});
  f.rig.ctx.Step();
  EXPECT_NEAR(Vector3::Angle(f.Looking(), {0, 0, 1}), 90.0f, 1e-3f);

  f.look->SetOn(false);
  f.rig.ctx.Step();
  // The fade runs at weightSpeed per second: one step of 1/60 s takes off 4/60, leaving about
  // 0.933 of the weight and 84 of the 90 degrees.
  EXPECT_NEAR(f.look->CurrentWeight(), 1.0f - 4.0f / 60.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(f.Looking(), {0, 0, 1}), 90.0f * (1.0f - 4.0f / 60.0f), 0.05f);
  // Sixteen steps in total would remove 16 * 4/60 = 1.07, more than the full weight, so the weight
  // has to stop at exactly 0 and the comparison needs no tolerance.
  f.rig.ctx.Step(15);
  EXPECT_EQ(f.look->CurrentWeight(), 0.0f);
  EXPECT_EQ(f.head.GetTransform().LocalRotation(), Quaternion::Identity());

  f.look->TurnOn();
  f.rig.ctx.Step(5);
  EXPECT_NEAR(f.look->CurrentWeight(), 5 * 4.0f / 60.0f, 1e-5f);
}

TEST(LookAtSolver, ParentsTurnByTheirWeightsAndTheBoneFinishesTheTurn) {
  LookFixture f;
  // The list covers the bone itself and then its parents, so two entries need one parent. The goal
  // is right behind, and a neck at weight 0.5 should take roughly half of the 180 degrees, hence
  // the wide band around 90 below.
  f.head.GetComponent<LookAtSolver>()->chainWeights = {1.0f, 0.5f};
  f.goal.GetTransform().SetPosition({0, 1, -5});
  f.rig.ctx.Step();
  EXPECT_GT(Vector3::Dot(f.Looking(), f.ToGoal()), 0.99999f);
  const float neckTurn = Quaternion::Angle(f.neck.GetTransform().Rotation(), Quaternion::Identity());
  EXPECT_GT(neckTurn, 45.0f);
  EXPECT_LT(neckTurn, 135.0f);
}

TEST(LookAtSolver, RotationWrittenByOthersBecomesTheBase) {
  LookFixture f;
  f.goal.GetTransform().SetPosition({4, 1, 0});
  f.look->weightSpeed = 0;  // jumps
  f.rig.ctx.Step();
  const Quaternion animated = Quaternion::Euler(30, 0, 0);
  // Overwrites the solved pose from outside. Once the weight drops to 0 the head must show this
  // rotation, not the identity it had before the first solve.
  f.head.GetTransform().SetLocalRotation(animated);
  f.look->TurnOff();
  f.rig.ctx.Step();
  EXPECT_LT(Quaternion::Angle(f.head.GetTransform().LocalRotation(), animated), 1e-3f);
}

TEST(LookAtSolver, NoTargetHoldsTheBasePose) {
  LookFixture f;
  f.look->target = nullptr;
  f.rig.ctx.Step(3);
  EXPECT_EQ(f.head.GetTransform().LocalRotation(), Quaternion::Identity());
  EXPECT_EQ(f.look->Target(), nullptr);
}

TEST(LookAtSolver, MoreWeightsThanParentsWarnOnceAndTurnNothing) {
  LookFixture f;
  f.look->chainWeights = {1, 1, 1};
  f.goal.GetTransform().SetPosition({4, 1, 0});
  LogCapture log;
  // Several steps, because a warning repeated on each solve would push the count above 1.
  f.rig.ctx.Step(3);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "3 chainWeights need 2 parents above it, found 1"));
  EXPECT_EQ(log.Count(LogLevel::Warn), 1);
  EXPECT_EQ(f.head.GetTransform().LocalRotation(), Quaternion::Identity());
}

}  // namespace
}  // namespace engine

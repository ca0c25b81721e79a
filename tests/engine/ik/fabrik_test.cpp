// The FABRIK core against closed-form answers: two-bone elbows by the law of cosines, straight
// chains for targets out of reach, the pole's side, kept bone lengths and the stopping rules.
#include "engine/ik/fabrik.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::vector<float> LengthsOf(const std::vector<Vector3>& joints) {
  std::vector<float> out;
  // n joints give n - 1 lengths. Writing the test as i + 1 < size() avoids size() - 1, which would
  // wrap around for an empty chain.
  for (size_t i = 0; i + 1 < joints.size(); ++i) out.push_back(Vector3::Distance(joints[i], joints[i + 1]));
  return out;
}

/// A straight chain along +X from the origin.
std::vector<Vector3> StraightChain(const std::vector<float>& lengths) {
  std::vector<Vector3> joints{Vector3::Zero()};
  for (float l : lengths) joints.push_back(joints.back() + Vector3{l, 0, 0});
  return joints;
}

/// Interior angle at joint 1 of a two-bone chain, degrees.
float ElbowAngle(const std::vector<Vector3>& j) { return Vector3::Angle(j[0] - j[1], j[2] - j[1]); }

struct ElbowCase {
  float upper, lower;
  Vector3 target;
};

class TwoBoneElbow : public ::testing::TestWithParam<ElbowCase> {};

TEST_P(TwoBoneElbow, ElbowAngleFollowsTheLawOfCosines) {
  const ElbowCase c = GetParam();
  std::vector<Vector3> joints = StraightChain({c.upper, c.lower});
  const std::vector<float> lengths{c.upper, c.lower};
  // Off the line to every target in the table, including the one at (0.3, 0, 0) that lies along
  // the straight starting chain.
  const Vector3 pole{0, 0, 1};
  // A near-zero tolerance with room for many passes, so the angle below reflects the solution
  // rather than where the solver gave up.
  const FabrikResult r = SolveFabrik(joints, lengths, c.target, &pole, {.maxIterations = 200, .tolerance = 1e-6f});

  ASSERT_TRUE(r.reachable);
  EXPECT_LT(r.error, 1e-5f);
  // The base joint is at the origin, so the target's length is the side opposite the elbow.
  const float d = c.target.Magnitude();
  const float cosine = (c.upper * c.upper + c.lower * c.lower - d * d) / (2 * c.upper * c.lower);
  EXPECT_NEAR(ElbowAngle(joints), std::acos(cosine) * Mathf::Rad2Deg, 0.05f);
}

// Runs from a nearly folded chain, where the target at 0.3 gives about 17 degrees, to a nearly
// straight one, where 1.49 out of 1.5 gives about 166. Unequal bones appear in both orders.
INSTANTIATE_TEST_SUITE_P(Targets, TwoBoneElbow,
                         ::testing::Values(ElbowCase{1, 1, {1, 1, 0}}, ElbowCase{1, 1, {0.3f, 0, 0}},
                                           ElbowCase{1, 1, {-1.2f, 0.4f, 0}},
                                           ElbowCase{0.6f, 0.4f, {0.5f, -0.5f, 0.2f}},
                                           ElbowCase{1, 0.5f, {0, 1.49f, 0}}, ElbowCase{0.5f, 1, {0.7f, 0.7f, 0}}));

struct UnreachableCase {
  std::vector<float> lengths;
  Vector3 target;
};

class OutOfReach : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(OutOfReach, ChainLiesStraightTowardsTheTarget) {
  const UnreachableCase c = GetParam();
  std::vector<Vector3> joints = StraightChain(c.lengths);
  joints[1] += Vector3{0, 0.3f, 0};  // start bent, so straightening is the solver's doing
  // Raising joint 1 stretches the bones beside it, so the table's lengths no longer hold: two unit
  // bones become about 1.044 each. Every target is still beyond the new total.
  std::vector<float> lengths = LengthsOf(joints);
  const FabrikResult r = SolveFabrik(joints, lengths, c.target);

  EXPECT_FALSE(r.reachable);
  const Vector3 dir = c.target.Normalized();
  float along = 0;
  for (size_t i = 0; i < lengths.size(); ++i) {
    along += lengths[i];
    // On a straight chain each joint lies at the sum of the bones before it, measured from the
    // base along the target's direction.
    EXPECT_LT(Vector3::Distance(joints[i + 1], dir * along), 1e-5f) << "joint " << i + 1;
  }
  // What remains is the gap the chain cannot close: for the target at 3 and two bones of 1.044,
  // about 0.91.
  EXPECT_NEAR(r.error, c.target.Magnitude() - along, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Chains, OutOfReach,
                         ::testing::Values(UnreachableCase{{1, 1}, {3, 0, 0}}, UnreachableCase{{1, 1}, {0, -5, 0}},
                                           UnreachableCase{{0.3f, 0.3f, 0.3f}, {1, 1, 1}},
                                           UnreachableCase{{0.5f, 0.5f}, {-2, 0, 0}}));

TEST(Fabrik, TargetExactlyAtFullLengthCountsAsOutOfReachAndLandsOnIt) {
  std::vector<Vector3> joints = StraightChain({1, 1});
  joints[1] = {0.6f, 0.8f, 0};
  const std::vector<float> lengths{1, Vector3::Distance(joints[1], joints[2])};
  // Built from the same two lengths the solver adds up, about 2.61 in all, so the target sits
  // right on the boundary. There the straight pose is the only answer, and reachable is reserved
  // for targets strictly nearer.
  const Vector3 target = Vector3{0, 1, 0} * (lengths[0] + lengths[1]);
  const FabrikResult r = SolveFabrik(joints, lengths, target);
  EXPECT_FALSE(r.reachable);
  EXPECT_LT(r.error, 1e-5f);
}

struct PoleCase {
  Vector3 pole;
  Vector3 wantSide;  ///< direction from the base-target line the elbow must lie in
};

class PoleSide : public ::testing::TestWithParam<PoleCase> {};

TEST_P(PoleSide, ElbowBendsTowardsThePoleWhateverSideItStartedOn) {
  const PoleCase c = GetParam();
  // Starts the elbow on opposite sides of the line, so a result that merely keeps its starting
  // side cannot pass.
  for (float startSide : {1.0f, -1.0f}) {
    std::vector<Vector3> joints{{0, 0, 0}, {0.5f, startSide * 0.8f, -startSide * 0.3f}, {1.2f, 0, 0}};
    std::vector<float> lengths = LengthsOf(joints);
    const Vector3 target{1.0f, 0, 0};
    const FabrikResult r = SolveFabrik(joints, lengths, target, &c.pole, {.maxIterations = 50, .tolerance = 1e-5f});
    EXPECT_LT(r.error, 1e-4f);
    // Off the base-target line (the x axis), the elbow points along the pole's side.
    const Vector3 off{0, joints[1].y, joints[1].z};
    // With a unit wantSide the dot product is the cosine of the angle between them, so 0.999
    // allows about 2.6 degrees.
    EXPECT_GT(Vector3::Dot(off.Normalized(), c.wantSide), 0.999f) << "start side " << startSide;
  }
}

// Only the part of a pole perpendicular to the x axis matters: (3, 1, -1) asks for the side (0, 1,
// -1), although it lies beyond the target.
INSTANTIATE_TEST_SUITE_P(Poles, PoleSide,
                         ::testing::Values(PoleCase{{0.5f, 1, 0}, {0, 1, 0}}, PoleCase{{0.5f, -1, 0}, {0, -1, 0}},
                                           PoleCase{{0, 0, 2}, {0, 0, 1}},
                                           PoleCase{{3, 1, -1}, Vector3{0, 1, -1}.Normalized()}));

TEST(Fabrik, ChainOnTheLineToItsTargetStillBendsTowardsThePole) {
  // Base, joints and target share one line. Plain FABRIK passes only move joints along the lines
  // between them, so without a push sideways the chain would never leave it.
  std::vector<Vector3> joints = StraightChain({1, 1});
  const std::vector<float> lengths{1, 1};
  const Vector3 pole{1, -1, 0};
  const FabrikResult r = SolveFabrik(joints, lengths, {1.0f, 0, 0}, &pole, {.maxIterations = 100, .tolerance = 1e-5f});
  EXPECT_LT(r.error, 1e-4f);
  EXPECT_LT(joints[1].y, -0.5f);
  // Two unit bones over a distance of 1 form an equilateral triangle, hence 60 degrees, with the
  // elbow about 0.87 below the line.
  EXPECT_NEAR(ElbowAngle(joints), 60.0f, 0.05f);
}

TEST(Fabrik, ChainOnTheLineToItsTargetBendsWithoutAPoleToo) {
  // On the line, three bones of 0.5 could put the end only at 0.5 or 1.5 from the base, never at
  // 0.9, so reaching the target proves that the chain bent. Which way is left open.
  std::vector<Vector3> joints = StraightChain({0.5f, 0.5f, 0.5f});
  const std::vector<float> lengths{0.5f, 0.5f, 0.5f};
  const FabrikResult r =
      SolveFabrik(joints, lengths, {0.9f, 0, 0}, nullptr, {.maxIterations = 100, .tolerance = 1e-5f});
  EXPECT_LT(r.error, 1e-4f);
}

TEST(Fabrik, BoneLengthsHoldAfterManySolvesOnAWanderingTarget) {
  std::vector<Vector3> joints = StraightChain({0.4f, 0.3f, 0.2f, 0.1f});
  const std::vector<float> lengths{0.4f, 0.3f, 0.2f, 0.1f};
  const Vector3 pole{0, 0, 1};
  // Each solve starts from the joints the last one left, while the lengths stay those given at the
  // start. A small error per solve would add up over the 2000 frames.
  for (int frame = 0; frame < 2000; ++frame) {
    const float a = frame * 0.05f;
    // Swings between targets close to the base and some beyond the full length of 1, so both the
    // bending and the straightening paths are run.
    const Vector3 target{std::cos(a) * (0.2f + 0.9f * std::fabs(std::sin(a * 0.3f))), std::sin(a) * 0.8f,
                         0.3f * std::sin(a * 1.7f)};
    // The pole is used in odd frames only, and five passes often stop short of the goal; lengths
    // must hold in unfinished poses too.
    SolveFabrik(joints, lengths, target, frame % 2 ? &pole : nullptr, {.maxIterations = 5, .tolerance = 1e-4f});
  }
  // The base is compared exactly, as no number of solves may shift it.
  EXPECT_EQ(joints[0], Vector3::Zero());
  for (size_t i = 0; i < lengths.size(); ++i)
    EXPECT_NEAR(Vector3::Distance(joints[i], joints[i + 1]), lengths[i], 1e-5f) << "bone " << i;
}

TEST(Fabrik, StopsAtTheIterationLimit) {
  for (int limit : {1, 2, 3}) {
    std::vector<Vector3> joints = StraightChain({1, 1, 1});
    const std::vector<float> lengths{1, 1, 1};
    // With a tolerance of zero the iteration limit is what ends the solve.
    const FabrikResult r =
        SolveFabrik(joints, lengths, {0.5f, 1.5f, 0}, nullptr, {.maxIterations = limit, .tolerance = 0});
    EXPECT_EQ(r.iterations, limit);
    // The reported error has to belong to the joints as returned, not to a pose from before the
    // last pass.
    EXPECT_FLOAT_EQ(r.error, Vector3::Distance(joints[3], {0.5f, 1.5f, 0}));
  }
}

TEST(Fabrik, StopsOnceWithinTheToleranceAndMoreIterationsGetCloser) {
  std::vector<Vector3> loose = StraightChain({1, 1, 1});
  std::vector<Vector3> tight = loose;
  const std::vector<float> lengths{1, 1, 1};
  const Vector3 target{0.5f, 1.5f, 0};
  const FabrikResult a = SolveFabrik(loose, lengths, target, nullptr, {.maxIterations = 100, .tolerance = 0.05f});
  const FabrikResult b = SolveFabrik(tight, lengths, target, nullptr, {.maxIterations = 100, .tolerance = 1e-5f});
  EXPECT_LE(a.error, 0.05f);
  EXPECT_LE(b.error, 1e-5f);
  EXPECT_LT(a.iterations, b.iterations);
  // The loose solve stopped at the first pass under its tolerance: one pass fewer was above it.
  std::vector<Vector3> fewer = StraightChain({1, 1, 1});
  // The same start and target with one pass fewer. The chain begins about 2.9 from the target, so
  // the loose solve made at least one pass and the limit cannot go below zero.
  const FabrikResult c =
      SolveFabrik(fewer, lengths, target, nullptr, {.maxIterations = a.iterations - 1, .tolerance = 0.05f});
  EXPECT_GT(c.error, 0.05f);
}

TEST(Fabrik, EndAlreadyOnTheTargetRunsNoPass) {
  std::vector<Vector3> joints{{0, 0, 0}, {0.6f, 0.8f, 0}, {1.2f, 0, 0}};
  const std::vector<Vector3> before = joints;
  // Taken from the joints themselves, so the pose is already a valid solution and the solver has
  // no reason to touch it.
  const std::vector<float> lengths = LengthsOf(joints);
  const FabrikResult r = SolveFabrik(joints, lengths, {1.2f, 0, 0});
  EXPECT_EQ(r.iterations, 0);
  EXPECT_FALSE(r.moved);
  // Exact equality: not even a rewrite with rounding noise is accepted when moved is false.
  EXPECT_EQ(joints, before);
  // The same joints with another target, to show that moved is not simply false throughout.
  const FabrikResult moving = SolveFabrik(joints, lengths, {1.0f, 0.3f, 0});
  EXPECT_TRUE(moving.moved);
}

TEST(Fabrik, MismatchedOrTooShortInputIsLeftAlone) {
  std::array<Vector3, 1> one{Vector3{1, 2, 3}};
  std::array<float, 0> none{};
  // A single joint has no bone to turn, so it stays put even though the target is elsewhere.
  EXPECT_EQ(SolveFabrik(one, none, {5, 5, 5}).iterations, 0);
  EXPECT_EQ(one[0], (Vector3{1, 2, 3}));
  std::vector<Vector3> joints = StraightChain({1, 1});
  // Three joints need two lengths. The call must return before writing, rather than solve the part
  // it has a length for.
  const std::vector<float> oneLength{1};
  const FabrikResult r = SolveFabrik(joints, oneLength, {0, 1, 0});
  EXPECT_EQ(r.iterations, 0);
  EXPECT_EQ(joints, StraightChain({1, 1}));
}

TEST(BendTowardsPole, TurnsTheChainsBendAtThePoleKeepingEndsAndShape) {
  std::vector<Vector3> joints{{0, 0, 0}, {0.3f, 0.4f, 0}, {0.6f, 0.8f, 0.5f}, {1, 0, 0}};
  const std::vector<Vector3> before = joints;
  const Vector3 pole{0.5f, -2, 0.3f};
  BendTowardsPole(joints, pole);
  EXPECT_EQ(joints[0], Vector3::Zero());
  EXPECT_EQ(joints[3], (Vector3{1, 0, 0}));
  // Checks every pair of joints, not just neighbours. Bone lengths alone would also hold if the
  // inner joints moved against each other; with all distances kept, the chain can only have turned
  // as one piece about the line between its ends.
  for (size_t i = 0; i < joints.size(); ++i)
    for (size_t j = i + 1; j < joints.size(); ++j)
      EXPECT_NEAR(Vector3::Distance(joints[i], joints[j]), Vector3::Distance(before[i], before[j]), 1e-5f);
  // The end lies on the x axis, so the bend is the inner joints' summed (y, z).
  const Vector3 bend{0, joints[1].y + joints[2].y, joints[1].z + joints[2].z};
  // The pole's x drops out because it runs along that line, leaving (-2, 0.3) as the wanted side.
  // The bend started at (1.2, 0.5), so it has to swing most of the way round; 0.9999 allows under
  // one degree.
  EXPECT_GT(Vector3::Dot(bend.Normalized(), Vector3{0, -2, 0.3f}.Normalized()), 0.9999f);
}

}  // namespace
}  // namespace engine

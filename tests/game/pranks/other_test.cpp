/*
 * Checks how Other replaces an idle figure with a physical ragdoll and how the ragdoll is pushed
 * afterwards. The fixture builds two skeletons of the same shape under one person, keeps the
 * ragdoll's bodies kinematic and wires both into Other. ChangeRagDoll has to run first: it copies
 * the pose, swaps the visible figures and frees the bodies, and only then do AddForce and Topple
 * have something that can move.
 */
#include "game/pranks/other.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/register_game.h"
#include "tests/support/run_test_context.h"

namespace game::test {
namespace {

class OtherTest : public ::testing::Test {
 protected:
  OtherTest() {
    engine::GameObject& person = ctx.Spawn("Other");
    idle = &Skeleton("Idle", {0, 1, 0}, 20.0f, &person);
    ragdollMan = &ctx.Spawn("RagDollMan", &person.GetTransform());
    ragdollMan->SetActive(false);
    // Place and bend both differ from the idle figure's, 20 degrees against -30, so a bone that
    // was not copied cannot match by chance.
    ragdoll = &Skeleton("RagDoll", {4, -2, 0}, -30.0f, &person);
    ragdoll->AddComponent<engine::BoxCollider>();
    ragdoll->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // The second bone of the first chain, two levels below the root, shows whether freeing and
    // turning reach bodies deeper than the root's own.
    limb = ragdoll->GetTransform().GetChild(0)->GetChild(0)->Owner().AddComponent<engine::Rigidbody>();
    limb->SetIsKinematic(true);
    other = person.AddComponent<Other>();
    other->root = &idle->GetTransform();
    other->ragDollRoot = &ragdoll->GetTransform();
    other->Idleman = idle;
    other->ragDollMan = ragdollMan;
  }
  /// A root with two chains of three bones, bent by `bend` degrees per bone.
  engine::GameObject& Skeleton(const std::string& name, engine::Vector3 at, float bend, engine::GameObject* parent) {
    engine::GameObject& root = ctx.Spawn(name, &parent->GetTransform());
    root.GetTransform().SetPosition(at);
    // With the root this makes 1 + 2 * 3 = 7 transforms, the count that the warning about a short
    // ragdoll names.
    for (int chain = 0; chain < 2; ++chain) {
      engine::GameObject* bone = &root;
      for (int i = 0; i < 3; ++i) {
        bone = &ctx.Spawn("Bone", &bone->GetTransform());
        bone->GetTransform().SetLocalPosition({chain ? 0.5f : -0.5f, -0.4f, 0});
        // The local bend grows along the chain: 20, 40 and 60 degrees for a bend of 20.
        bone->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, bend * float(i + 1)));
      }
    }
    return root;
  }
  // Lists a transform before its children, depth first, so two skeletons of the same shape have
  // matching bones at the same index.
  static void Bones(engine::Transform& t, std::vector<engine::Transform*>& out) {
    out.push_back(&t);
    for (engine::Transform* c : t.Children()) Bones(*c, out);
  }

  engine::test::RunTestContext ctx{{.group = RegisterGame}};
  engine::GameObject* idle = nullptr;
  engine::GameObject* ragdollMan = nullptr;
  engine::GameObject* ragdoll = nullptr;
  engine::Rigidbody* limb = nullptr;
  Other* other = nullptr;
};

TEST_F(OtherTest, RagdollTakesTheIdlePoseBoneByBoneAndReplacesTheIdleFigure) {
  other->ChangeRagDoll();
  std::vector<engine::Transform*> a, b;
  Bones(idle->GetTransform(), a);
  Bones(ragdoll->GetTransform(), b);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    // Positions and rotations are compared in world space, so an error in one bone also shows in
    // the bones below it.
    EXPECT_LT((a[i]->Position() - b[i]->Position()).Magnitude(), 1e-4f) << "bone " << i;
    EXPECT_LT(engine::Quaternion::Angle(a[i]->Rotation(), b[i]->Rotation()), 0.05f) << "bone " << i;
  }
  EXPECT_FALSE(idle->ActiveSelf());
  EXPECT_TRUE(ragdollMan->ActiveSelf());
  EXPECT_FALSE(ragdoll->GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_FALSE(limb->IsKinematic()) << "every body of the ragdoll is freed";
}

TEST_F(OtherTest, FreedRagdollFalls) {
  other->ChangeRagDoll();
  const float y = ragdoll->GetTransform().Position().y;
  ctx.Step(30);
  // Half a second of free fall under earth gravity is about 1.2 units, which leaves room for
  // damping.
  EXPECT_LT(ragdoll->GetTransform().Position().y, y - 0.5f);
}

TEST_F(OtherTest, ShortRagdollIsReportedAndTheBonesItHasStillFollow) {
  // Switching off the second chain leaves the root and three bones, the 4 active ones in the
  // warning.
  ragdoll->GetTransform().GetChild(1)->Owner().SetActive(false);
  engine::LogCapture log;
  other->ChangeRagDoll();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "the ragdoll has 4 active bones for the idle figure's 7"));
  EXPECT_LT((ragdoll->GetTransform().Position() - idle->GetTransform().Position()).Magnitude(), 1e-4f);
}

TEST_F(OtherTest, ExplosionPushesTheRagdollAwayFromBelowAndBehind) {
  other->ChangeRagDoll();
  ctx.Step();
  const engine::Vector3 before = ragdoll->GetTransform().Position();
  other->AddForce();
  ctx.Step(5);
  // Five frames of falling alone would move it less than 0.1, so a distance above 1 must come from
  // the push.
  const engine::Vector3 moved = ragdoll->GetTransform().Position() - before;
  EXPECT_GT(moved.Magnitude(), 1.0f);
}

/// Away along +X (1) or -X (-1).
class OtherTopple : public OtherTest, public ::testing::WithParamInterface<float> {};

TEST_P(OtherTopple, TheRagdollTipsOverSidewaysAwayFromWhereItIsPushedFrom) {
  const float away = GetParam();
  other->ChangeRagDoll();
  other->Topple({away, 3.0f, 0.0f});  // its height does not count
  ctx.Step(12);
  const engine::Vector3 up = ragdoll->GetTransform().Rotation() * engine::Vector3::Up();
  // Multiplying by the sign lets one check serve both directions; 0.25 is a lean of about 14
  // degrees.
  EXPECT_GT(up.x * away, 0.25f) << "its top leans away";
  EXPECT_LT(std::fabs(up.z), 0.05f) << "over sideways, in the picture's plane";
  EXPECT_GT(limb->AngularVelocity().Magnitude(), 10.0f) << "every body turns with it";
}

INSTANTIATE_TEST_SUITE_P(BothWays, OtherTopple, ::testing::Values(1.0f, -1.0f));

TEST_F(OtherTest, ToppleWithNoWayToFallLeavesTheRagdollAlone) {
  other->ChangeRagDoll();
  // Without its height this direction has no length, so there is no side to fall to and the spin
  // must stay exactly zero.
  other->Topple({0.0f, 1.0f, 0.0f});
  EXPECT_EQ(ragdoll->GetComponent<engine::Rigidbody>()->AngularVelocity(), engine::Vector3{});
}

TEST_F(OtherTest, MissingPartsWarn) {
  engine::LogCapture log;
  // Without this root there is neither a pose to fill nor a body to push, so both calls below have
  // to warn and return.
  other->ragDollRoot = nullptr;
  other->ChangeRagDoll();
  other->AddForce();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "needs root and ragDollRoot"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "AddForce needs a Rigidbody"));
  // The idle figure must stay visible, or the person would vanish with no ragdoll to take its
  // place.
  EXPECT_TRUE(idle->ActiveSelf());
}

}  // namespace
}  // namespace game::test

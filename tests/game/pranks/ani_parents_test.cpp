/*
 * Checks how poses pass between the posed rig and the gravity rig, and how the end sequence
 * reports its result. The pose tests build two rigs of equal structure in a plain scene and
 * compare them bone by bone: the copies write to the gravity rig, while the read-back writes to
 * the posed limbs. Both root pointers must be set before a transfer; otherwise a warning is
 * logged. The reporting tests need a loaded stage, because they look at the trace events and the
 * ended game.
 */
#include "game/pranks/ani_parents.h"

#include <gtest/gtest.h>

#include "game/pranks/detail/bone_list.h"
#include "prank_fixture.h"

namespace game::test {
namespace {

/// The base prank with its transfers and end sequence opened up.
class OpenPrank final : public AniParents {
 public:
  using AniParents::CopyLocalPoseToGravity;
  using AniParents::CopyWorldPoseToGravity;
  using AniParents::EndPrankRoutine;
  using AniParents::HandOverToGravityRig;
  using AniParents::ReadBackGravityPose;
};

/// Two rigs of the same structure in a plain scene, placed and posed differently.
class PoseTransferTest : public ::testing::Test {
 protected:
  // The rigs differ in root position, root rotation and the placement of their bones, so a
  // transfer that does nothing cannot pass by rigs that already agree.
  PoseTransferTest() {
    prank = ctx.Spawn("Prank").AddComponent<OpenPrank>();
    posed = &MakeRig("Posed", {0, 0, 0}, 0.0f);
    gravity = &MakeRig("Gravity", {7, 3, 1}, 45.0f);
    prank->originalRoot = &posed->GetTransform();
    prank->gravityRoot = &gravity->GetTransform();
  }
  engine::GameObject& MakeRig(const std::string& name, engine::Vector3 at, float twist) {
    engine::GameObject& root = ctx.Spawn(name);
    root.GetTransform().SetPosition(at);
    root.GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, twist));
    // Builds three limb groups, each a chain G, B0, B1. A round poses the current bone and then
    // spawns the next one below it; the last round spawns nothing, which leaves three bones to a
    // chain.
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* bone = &ctx.Spawn("G" + std::to_string(k), &root.GetTransform());
      for (int i = 0; i < 3; ++i) {
        // The twist also shifts the bones: group 1 sits at x = 1 in the posed rig and at x = 46 in
        // the gravity rig, whose twist is 45.
        bone->GetTransform().SetLocalPosition({float(k) + twist, -0.5f * float(i), 0.1f});
        bone->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, twist, 15.0f * float(i + k)));
        if (i < 2) bone = &ctx.Spawn("B" + std::to_string(i), &bone->GetTransform());
      }
    }
    return root;
  }
  // The list begins with the group's own transform, so an intact group gives three entries.
  static std::vector<engine::Transform*> Bones(engine::GameObject& root, int group) {
    std::vector<engine::Transform*> out;
    detail::ActiveBones(*root.GetTransform().GetChild(group), out);
    return out;
  }
  static float Apart(engine::Vector3 a, engine::Vector3 b) { return (a - b).Magnitude(); }

  engine::test::RunTestContext ctx{{.group = RegisterGame}};
  // These point to objects that live in the context's scene; the fixture does not own them.
  OpenPrank* prank = nullptr;
  engine::GameObject* posed = nullptr;
  engine::GameObject* gravity = nullptr;
};

TEST_F(PoseTransferTest, LocalCopyGivesEveryGravityBoneItsPosedBonesLocalPlacement) {
  const engine::Vector3 gravityRootAt = gravity->GetTransform().Position();
  prank->CopyLocalPoseToGravity();
  for (int k = 0; k < 3; ++k) {
    auto from = Bones(*posed, k), to = Bones(*gravity, k);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(from.size(), to.size());
    for (size_t i = 0; i < from.size(); ++i) {
      EXPECT_EQ(to[i]->LocalPosition(), from[i]->LocalPosition()) << "group " << k << " bone " << i;
      EXPECT_EQ(to[i]->LocalRotation(), from[i]->LocalRotation()) << "group " << k << " bone " << i;
    }
  }
  EXPECT_EQ(gravity->GetTransform().Position(), gravityRootAt) << "the roots are not touched";
}

TEST_F(PoseTransferTest, WorldCopyMovesTheGravityRigOntoThePosedRig) {
  prank->CopyWorldPoseToGravity();
  EXPECT_LT(Apart(gravity->GetTransform().Position(), posed->GetTransform().Position()), 1e-4f);
  EXPECT_LT(engine::Quaternion::Angle(gravity->GetTransform().Rotation(), posed->GetTransform().Rotation()), 0.05f);
  for (int k = 0; k < 3; ++k) {
    auto from = Bones(*posed, k), to = Bones(*gravity, k);
    for (size_t i = 0; i < from.size(); ++i) {
      // World placements are compared with a tolerance because they are worked out through the
      // parents; the local copy above can be compared exactly.
      EXPECT_LT(Apart(to[i]->Position(), from[i]->Position()), 1e-3f) << "group " << k << " bone " << i;
      EXPECT_LT(engine::Quaternion::Angle(to[i]->Rotation(), from[i]->Rotation()), 0.05f);
    }
  }
}

TEST_F(PoseTransferTest, ReadBackGivesThePosedLimbsTheGravityPoseAndTheGravityRootThePosedRootsPlace) {
  // Moves the posed root off the origin, so that the gravity root's expected place is not one it
  // could have by default. The read-back runs two ways: root from posed to gravity, limbs from
  // gravity to posed.
  posed->GetTransform().SetLocalPosition({-2, 1, 0});
  gravity->GetTransform().GetChild(1)->SetLocalPosition({9, 9, 9});  // the gravity rig has moved
  // Saved before the call as nine entries, by group and then by bone. The check below walks the
  // posed rig in the same order with a running index.
  std::vector<std::pair<engine::Vector3, engine::Quaternion>> gravityPose;
  for (int k = 0; k < 3; ++k)
    for (engine::Transform* b : Bones(*gravity, k)) gravityPose.emplace_back(b->LocalPosition(), b->LocalRotation());

  prank->ReadBackGravityPose();
  EXPECT_EQ(gravity->GetTransform().LocalPosition(), (engine::Vector3{-2, 1, 0}));
  EXPECT_EQ(gravity->GetTransform().LocalRotation(), posed->GetTransform().LocalRotation());
  size_t n = 0;
  for (int k = 0; k < 3; ++k)
    for (engine::Transform* b : Bones(*posed, k)) {
      EXPECT_EQ(b->LocalPosition(), gravityPose[n].first);
      EXPECT_EQ(b->LocalRotation(), gravityPose[n].second);
      ++n;
    }
}

TEST_F(PoseTransferTest, OnlyActiveBonesAreMatchedAndAShortPosedGroupIsReported) {
  // Hiding the posed group 2's middle bone shortens its list below the gravity group's.
  posed->GetTransform().GetChild(2)->GetChild(0)->Owner().SetActive(false);
  // This is B0, the group's second bone, with B1 below it. Its partner is the posed bone just
  // hidden, so the copy has nothing to give it and must leave it where it is.
  engine::Transform* gravityTip = gravity->GetTransform().GetChild(2)->GetChild(0);
  const engine::Vector3 before = gravityTip->LocalPosition();
  engine::LogCapture log;
  prank->CopyLocalPoseToGravity();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "limb group 2 has 1 active posed bones for 3 gravity bones"));
  EXPECT_EQ(gravityTip->LocalPosition(), before);

  // A gravity rig hidden as a whole has no active bones: only its root would move.
  gravity->SetActive(false);
  // Drops the warning from the first copy, which would otherwise be counted below.
  log.Clear();
  prank->CopyLocalPoseToGravity();
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 0);
}

TEST_F(PoseTransferTest, MissingRigsOrLimbGroupsWarnInsteadOfFailing) {
  engine::LogCapture log;
  prank->gravityRoot = nullptr;
  prank->CopyWorldPoseToGravity();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "set both originalRoot and gravityRoot"));
  // A root without children gets past the check for missing roots and reaches the one for limb
  // groups.
  prank->gravityRoot = &ctx.Spawn("Flat").GetTransform();
  prank->ReadBackGravityPose();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "both rigs need limb group 0"));
}

TEST_F(PoseTransferTest, HandOverHidesThePosedObjectsAndShowsTheGravityRig) {
  engine::GameObject& look = ctx.Spawn("PosedLook");
  engine::GameObject& gravityLook = ctx.Spawn("GravityLook");
  gravityLook.SetActive(false);
  // The empty entry shows that the hand-over skips gaps in the list.
  prank->originalObject = {&look, nullptr};
  prank->gravityMan = &gravityLook;
  auto* shoulder = gravity->GetTransform().GetChild(0)->Owner().AddComponent<engine::Rigidbody>();
  shoulder->SetIsKinematic(true);
  // Sits on a bone that is hidden before the call. The pose copy lists active bones only, so the
  // hand-over has to find bodies in another way to release this one.
  auto* spare = gravity->GetTransform().GetChild(2)->GetChild(0)->Owner().AddComponent<engine::Rigidbody>();
  spare->SetIsKinematic(true);
  spare->Owner().SetActive(false);
  prank->HandOverToGravityRig();
  EXPECT_FALSE(look.ActiveSelf());
  EXPECT_TRUE(gravityLook.ActiveSelf());
  EXPECT_FALSE(shoulder->IsKinematic()) << "the gravity rig's bodies are handed to physics";
  EXPECT_FALSE(spare->IsKinematic()) << "also those of bones hidden now";
  // The roots started sqrt(49 + 9 + 1), about 7.7 units, apart, so the hand-over must also have
  // moved the gravity rig.
  EXPECT_LT(Apart(gravity->GetTransform().Position(), posed->GetTransform().Position()), 1e-4f);
}

class PrankBaseTest : public PrankTest {};

TEST_F(PrankBaseTest, BasePrankHidesMarkersAndKnobsAndNeverReports) {
  // One target and one knob give the test a marker and a handle that can be seen to disappear.
  AddStage({.targets = {{0, 0, 0}}, .knobs = 1});
  BuildAndLoad();
  // Swap the stand-in prank for the base prank on the stage's "Ani" object.
  engine::GameObject* ani = ctx.Rt().FindWithTag("Ani");
  // Done between loading and the start of play, so that the base prank is the one in place when
  // the button is pressed.
  ctx.Rt().Destroy(ani->GetComponent<StagePrank>());
  ani->AddComponent<AniParents>();
  StartPlay();
  ctx.Step();
  PressPrank();
  // Ten seconds go well beyond the result delay, so a report that was merely late would still be
  // caught.
  ctx.Step(FramesFor(10.0f));
  EXPECT_FALSE(playScreen->answerPoints[0]->Owner().ActiveSelf());
  EXPECT_FALSE(StageManager::handelsUI[0]->Owner().ActiveSelf());
  EXPECT_FALSE(MainScene::endGame);
  EXPECT_TRUE(Events("prank_decided").empty());
}

// The parameter is the result handed to the routine.
class EndRoutineTest : public PrankTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndRoutineTest, ReportsTwoSecondsLaterWhatItWasGivenWhateverTheFlag) {
  const bool isWin = GetParam();
  AddStage({});
  BuildAndLoad();
  auto* prank = ctx.Spawn("Prank").AddComponent<OpenPrank>();
  // Set to the opposite of the argument: a routine that read the flag instead would report the
  // wrong event.
  AniParents::isClear = !isWin;
  prank->StartSequence(prank->EndPrankRoutine(isWin));
  // One frame short of the delay; the two steps that follow end one frame past it.
  ctx.Step(FramesFor(AniParents::kResultDelay) - 1);
  EXPECT_FALSE(MainScene::endGame);
  ctx.Step(2);
  EXPECT_EQ(Events("win").size(), isWin ? 1u : 0u);
  EXPECT_EQ(Events("lose").size(), isWin ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Result, EndRoutineTest, ::testing::Bool());

TEST_F(PrankBaseTest, EndRoutineOfADestroyedPrankNeverReports) {
  AddStage({});
  BuildAndLoad();
  engine::GameObject& holder = ctx.Spawn("Prank");
  auto* prank = holder.AddComponent<OpenPrank>();
  prank->StartSequence(prank->EndPrankRoutine(true));
  // Lets the sequence get under way first, so that a running sequence is what gets cut off.
  ctx.Step();
  // Removes the whole object, prank included. The sequence has to end with it, or it would end the
  // game after the delay.
  ctx.Rt().Destroy(&holder);
  ctx.Step(FramesFor(AniParents::kResultDelay) + 2);
  EXPECT_FALSE(MainScene::endGame);
}

}  // namespace
}  // namespace game::test

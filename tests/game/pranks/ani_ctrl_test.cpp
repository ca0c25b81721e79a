/*
 * Drives a chair prank built in code through the shared prank fixture, from the button press to
 * the decision and the reported result. BuildChairStage fills a stage template, LoadAndPlay brings
 * it into play and PressPrank starts the prank; the tests then step frames and read positions,
 * sounds and trace events in between. Changes to the template have to come before LoadAndPlay. The
 * outcome tests run twice, with the targets touched and untouched. The last part plays a whole
 * winning prank in two fresh fixtures and compares where the transforms end up.
 */
#include "game/pranks/ani_ctrl.h"

#include <gtest/gtest.h>


#include "game/pranks/chair.h"
#include "game/pranks/detail/limb_motion.h"
#include "prank_fixture.h"
#include "tests/support/pose_hash.h"

namespace game::test {
namespace {

class AniCtrlTest : public PrankTest {
 protected:
  /// A chair prank: one target, the rigs, four limb targets around RootM, a chair on a floor, a
  /// book on the chair, the pranked person and the blast and win sounds.
  void BuildChairStage() {
    engine::Template& t = NewStage();
    Target(t, "Target", {0, 3, 0});
    engine::GameObject& floor = Part(t, "Floor", {0, -1.5f, 0});
    // The floor's top lies at -1.5 + 0.5 = -1, which is also the bottom of the unit-sized chair
    // centred at -0.5, so the chair starts at rest on it instead of dropping.
    floor.AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    engine::GameObject& chairObject = Part(t, "Chair", {3, -0.5f, 2});
    chairObject.AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    chairObject.AddComponent<engine::Rigidbody>();
    auto* chair = chairObject.AddComponent<Chair>();
    // Placed over the chair's centre, 0.2 above its top at y 0, as a part of its own and not yet a
    // child of the chair.
    engine::GameObject& book = Part(t, "Book", {3, 0.2f, 2});
    Other& other = Person(t, {-5, 0.5f, 2});

    engine::GameObject& prankObject = Part(t, "Prank");
    prankObject.SetTag("Ani");
    auto* prank = prankObject.AddComponent<AniCtrl>();
    Rigs(t, *prank);
    prank->RootM = &Part(t, "RootM", {0, 1, 0}).GetTransform();
    // Mirrored left and right of RootM at (0, 1, 0), the first two above it and the last two
    // below. The order matters: the prank treats entries 0 and 1 as the upper limbs, and the swing
    // test looks up its wanted angles by the same index.
    const engine::Vector3 targets[] = {{-1, 2, 0}, {1, 2, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      prank->bodyTarget.emplace_back(&Part(t, "Body" + std::to_string(i), targets[i]).GetTransform());
      // The four centres start out at RootM's position; a test that needs a limb to swing about a
      // rig group replaces its entry in the template.
      prank->cetnerTransform.emplace_back(&Part(t, "Centre" + std::to_string(i), {0, 1, 0}).GetTransform());
    }
    prank->chair = chair;
    prank->other = &other;
    prank->lagDollBook = &book.GetTransform();
    prank->blastSound = &Sound(t, "blast");
    prank->winSound = &Sound(t, "win");
  }
  AniCtrl& Prank() { return StagePrankAs<AniCtrl>(); }
  engine::Vector3 At(const std::string& path) { return InStage(path).GetTransform().Position(); }
  /// Plays until the prank button, with the target touched (clear) or not.
  void PlayAndPress(bool clear) {
    BuildChairStage();
    LoadAndPlay();
    // Sets the count directly, so no limb has to be moved into a target to get a win. Without this
    // the count stays as loading left it, and the prank is lost.
    if (clear) playScreen->collisionCount = playScreen->targetCount;
    // Cleared after loading and before the press, so that later lookups see what the press causes
    // and nothing from the loading.
    trace.clear();
    PressPrank();
  }
};

TEST_F(AniCtrlTest, FirstStepHandsOverToTheGravityRigAndPushesTheUpperLimbsAway) {
  BuildChairStage();
  LoadAndPlay();
  // Read before the press, because the push is already done by the time PressPrank returns.
  const engine::Vector3 lower = At("Body2");
  PressPrank();
  EXPECT_TRUE(Prank().started);
  EXPECT_FALSE(InStage("PosedLook").ActiveSelf());
  EXPECT_TRUE(InStage("GravityLook").ActiveSelf());
  EXPECT_LT((At("Gravity") - At("Posed")).Magnitude(), 1e-4f);
  // Pushed 5 units away from RootM (0, 1, 0): (-1, 2) lies along (-1, 1).
  const float s = 5.0f / std::sqrt(2.0f);
  EXPECT_LT((At("Body0") - engine::Vector3{-1 - s, 2 + s, 0}).Magnitude(), 1e-4f);
  EXPECT_LT((At("Body1") - engine::Vector3{1 + s, 2 + s, 0}).Magnitude(), 1e-4f);
  EXPECT_EQ(At("Body2"), lower) << "only targets 0 and 1 are pushed";
}

TEST_F(AniCtrlTest, SwingsTurnTheSwungLimbsBodiesAndLeaveTheOthersToPhysics) {
  BuildChairStage();
  // A gravity rig whose bones carry weightless bodies; limb 0 swings about the first group.
  engine::Transform& stage = stageTemplates.back()->MutableRoot().GetTransform();
  // With gravity on, the bodies would fall while the test steps, and a limb left alone could not
  // be told from one that is swung.
  for (const char* bone : {"Gravity/G0/B1", "Gravity/G1/B1"})
    stage.Find(bone)->Owner().AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  // Ties the first swing to group G0. G1 is not named as a centre, which makes it the limb for
  // comparison. The edit goes to the template, so it must happen before loading.
  stage.Find("Prank")->Owner().GetComponent<AniCtrl>()->cetnerTransform[0] = stage.Find("Posed/G0");
  LoadAndPlay();
  PressPrank();
  ASSERT_GE(StepUntil("prank_decided"), 0);
  // The posed limbs bend (as the knobs' chains would) after the read-back.
  const engine::Quaternion bend = engine::Quaternion::AngleAxis(60, {0, 0, 1});
  std::vector<float> before;
  std::vector<engine::Vector3> placed;
  for (const char* group : {"G0", "G1"}) {
    engine::Transform& posed = InStage(std::string("Posed/") + group + "/B1").GetTransform();
    posed.SetLocalRotation(bend * posed.LocalRotation());
    engine::Transform& gravity = InStage(std::string("Gravity/") + group + "/B1").GetTransform();
    // The bend was applied to the posed rig alone, so this is the gap in degrees that the gravity
    // bone has yet to close.
    before.push_back(engine::Quaternion::Angle(gravity.LocalRotation(), posed.LocalRotation()));
    placed.push_back(gravity.Position());
  }
  // Two frames are enough to see the gap shrink but too few to close it, which separates turning
  // by spin from copying the rotation.
  ctx.Step(2);
  std::vector<float> after;
  for (const char* group : {"G0", "G1"}) {
    const engine::Transform& gravity = InStage(std::string("Gravity/") + group + "/B1").GetTransform();
    const engine::Transform& posed = InStage(std::string("Posed/") + group + "/B1").GetTransform();
    after.push_back(engine::Quaternion::Angle(gravity.LocalRotation(), posed.LocalRotation()));
  }
  EXPECT_LT(after[0], before[0] - 10.0f) << "the swung limb turns towards the posed one";
  EXPECT_GT(after[0], 0.0f) << "by its spin, not placed there";
  EXPECT_NEAR(after[1], before[1], 0.1f) << "a limb that does not swing is left to physics";
  EXPECT_LT((InStage("Gravity/G0/B1").GetTransform().Position() - placed[0]).Magnitude(), 1e-3f) << "turned, not moved";
}

// The parameter is the outcome: true plays with the targets touched and expects a win, false
// expects a loss.
class AniCtrlOutcomeTest : public AniCtrlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AniCtrlOutcomeTest, DecidesAtOnePointFiveSecondsAndReportsTwoSecondsLater) {
  const bool clear = GetParam();
  PlayAndPress(clear);
  // Stops two frames short of the decision; the three steps further down then end one frame past
  // it. Together they pin the moment to a few frames.
  ctx.Step(FramesFor(AniCtrl::kDecisionDelay) - 2);
  EXPECT_TRUE(Events("prank_decided").empty());
  AniParents::isClear = clear;  // a sensor event before the decision still counts
  ctx.Step(3);
  auto decided = Events("prank_decided");
  // An assertion rather than an expectation, since the next line reads the first entry.
  ASSERT_EQ(decided.size(), 1u);
  EXPECT_NE(decided[0]->fields.find(clear ? R"("clear":true)" : R"("clear":false)"), std::string::npos);
  AniParents::isClear = !clear;  // read once: a later change does not matter

  // A win swaps the idle figure for the ragdoll and takes the chair's gravity away; after a loss
  // the idle figure stays and the chair keeps its gravity.
  EXPECT_EQ(InStage("Other/RagDollMan").ActiveSelf(), clear);
  EXPECT_EQ(InStage("Other/Idleman").ActiveSelf(), !clear);
  EXPECT_EQ(InStage("Chair").GetComponent<engine::Rigidbody>()->UseGravity(), !clear);

  // Waits for the event this outcome should give. The counts below then show that the opposite
  // event did not come as well.
  ExpectAbout(StepUntil(clear ? "win" : "lose") + 1, AniParents::kResultDelay);
  EXPECT_EQ(Events("win").size(), clear ? 1u : 0u);
  EXPECT_EQ(Events("lose").size(), clear ? 0u : 1u);
  EXPECT_EQ(Events("prank_decided").size(), 1u);
}

TEST_P(AniCtrlOutcomeTest, LimbsSwingInEitherOutcomeUntilEachReachesItsAngle) {
  PlayAndPress(GetParam());
  ctx.Step(FramesFor(AniCtrl::kDecisionDelay) + 1);
  // Sampled just after the decision, so the push made at the button is already in this position
  // and cannot pass for a swing.
  const engine::Vector3 before = At("Body0");
  ctx.Step(2);
  EXPECT_GT((At("Body0") - before).Magnitude(), 0.1f) << "the swing has begun";
  ctx.Step(FramesFor(3.0f));
  // Wanted angles and turn per step in degrees, by limb. A swing may stop within 0.6 of a step on
  // either side: limb 2 ends between -67.2 and -52.8 (0.6 * 12 = 7.2), limb 0 between -95 and -65
  // (0.6 * 25 = 15).
  const float wanted[] = {-80, -80, -60, -80};
  const float speed[] = {25, 25, 12, 15};
  for (int i = 0; i < 4; ++i) {
    const float angle = detail::SwingAngle(At("RootM"), At("Body" + std::to_string(i)));
    EXPECT_TRUE(detail::SwingReached(angle, wanted[i], speed[i])) << "limb " << i << " at " << angle;
  }
  // Every swing step hands the posed limbs to the gravity rig.
  EXPECT_EQ(InStage("Gravity/G0").GetTransform().LocalPosition(), InStage("Posed/G0").GetTransform().LocalPosition());
}

TEST_P(AniCtrlOutcomeTest, OnlyAWinSoundsTheBlastAtTheDecisionAndTheJingleWithTheResult) {
  const bool clear = GetParam();
  PlayAndPress(clear);
  const FrameSounds decision = StepUntilSounds("prank_decided");
  // An empty list here rules out a sound that starts too early, which looking at the decision's
  // own frame would miss.
  EXPECT_EQ(decision.before, Names{});
  EXPECT_EQ(decision.at, clear ? Names{"blast"} : Names{});
  // Checked before stepping on, while the clip has had no further frames in which to run out.
  EXPECT_EQ(InStage("Sound_blast").GetComponent<engine::AudioSource>()->IsPlaying(), clear);
  const FrameSounds result = StepUntilSounds(clear ? "win" : "lose");
  EXPECT_EQ(result.before, Names{});
  EXPECT_EQ(result.at, clear ? Names{"win"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Clear, AniCtrlOutcomeTest, ::testing::Bool());

TEST_F(AniCtrlTest, WinOfAGameAlreadyEndedGetsNoJingle) {
  PlayAndPress(true);
  ASSERT_GE(StepUntil("prank_decided"), 0);
  // Set between the decision and the result: the blast has already sounded, so it is the one sound
  // left in the list, while the win event and its jingle are held back.
  MainScene::endGame = true;
  ctx.Step(FramesFor(AniParents::kResultDelay) + 5);
  EXPECT_TRUE(Events("win").empty());
  EXPECT_EQ(Played(), Names{"blast"});
}

TEST_F(AniCtrlTest, WinBlastsTheChairAwayWithTheBookOnIt) {
  PlayAndPress(true);
  ctx.Step(FramesFor(AniCtrl::kDecisionDelay) + 1);
  engine::Transform& chair = InStage("Chair").GetTransform();
  // The template has the book beside the chair. Finding it below the chair shows that the prank
  // made it a child, which is what carries it along.
  engine::Transform* book = chair.Find("Book");
  ASSERT_NE(book, nullptr) << "the book rides on the chair";
  // Both positions come from the same frame, so the chair's flight can be subtracted from the
  // book's movement.
  const engine::Vector3 chairStart = chair.Position(), bookStart = book->Position();
  ctx.Step(20);
  const engine::Vector3 flown = chair.Position() - chairStart;
  EXPECT_GT(flown.Magnitude(), 1.0f);
  // The tolerance leaves room for the chair turning in flight, which would swing a child around
  // it.
  EXPECT_LT((book->Position() - bookStart - flown).Magnitude(), 0.3f) << "the book keeps its place on the chair";
  const float heightAfter = chair.Position().y;
  ctx.Step(30);
  EXPECT_GT(chair.Position().y, heightAfter) << "no gravity: it does not fall back";
}

TEST_F(AniCtrlTest, SecondStartDoesNothing) {
  PlayAndPress(true);
  ctx.Step(5);
  const engine::Vector3 pushed = At("Body0");
  // Calls the prank directly, as a second press would have to get past the play screen first.
  Prank().StartAni();
  EXPECT_EQ(At("Body0"), pushed) << "no second push";
  // Waits the full decision and result delays from here, long enough for a second sequence, had
  // one begun, to show up as a second event.
  ctx.Step(FramesFor(AniCtrl::kDecisionDelay + AniParents::kResultDelay) + 5);
  EXPECT_EQ(Events("prank_decided").size(), 1u);
  EXPECT_EQ(Events("win").size(), 1u);
}

TEST_F(AniCtrlTest, ReloadingTheStageBeforeTheDecisionReportsNothing) {
  PlayAndPress(true);
  ctx.Step(10);
  // Ten frames after the press the decision is still pending. The wait below covers the old
  // prank's whole schedule, so a sequence that outlived its stage would be noticed.
  scene->LoadStage({});
  ctx.Step(FramesFor(AniCtrl::kDecisionDelay + AniParents::kResultDelay) + 5);
  EXPECT_TRUE(Events("prank_decided").empty());
  EXPECT_FALSE(MainScene::endGame);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

/// One whole winning chair prank in a fresh engine: every transform's placement at the end, and
/// the placements of what only physics moves (the blasted chair, the pranked person's ragdoll)
/// at the button and at the end.
class ChairPrankRun final : public AniCtrlTest {
 public:
  struct Result {
    // The full list is compared between runs. The two physics lists guard that comparison: two
    // runs in which nothing moved would match as well.
    std::vector<engine::test::Pose> all, physicsAtButton, physicsAtEnd;
  };
  Result Run() {
    BuildChairStage();
    LoadAndPlay();
    playScreen->collisionCount = playScreen->targetCount;
    Result result;
    // Has to be read before the press, as the starting point from which the movement is measured.
    result.physicsAtButton = PhysicsPoses();
    PressPrank();
    ctx.Step(FramesFor(AniCtrl::kDecisionDelay + AniParents::kResultDelay) + 10);
    result.physicsAtEnd = PhysicsPoses();
    for (const auto& object : ctx.Rt().Scene().Objects())
      result.all.push_back({object->GetTransform().Position(), object->GetTransform().Rotation()});
    return result;
  }

 private:
  std::vector<engine::test::Pose> PhysicsPoses() {
    std::vector<engine::test::Pose> out;
    for (const char* path : {"Chair", "Other/RagDollRoot"}) {
      const engine::Transform& t = InStage(path).GetTransform();
      out.push_back({t.Position(), t.Rotation()});
    }
    return out;
  }
  // The base class leaves this pure virtual, and it needs a body before the fixture can be created
  // by hand. For such an object gtest calls neither SetUp nor TearDown.
  void TestBody() override {}
};

TEST(ChairPrankDeterminism, TwoRunsLeaveEveryTransformTheSame) {
  // The temporary fixture is destroyed at the end of this statement, so the first engine is gone
  // before the second is made. The result is returned by value and outlives it.
  const ChairPrankRun::Result first = ChairPrankRun().Run();
  const ChairPrankRun::Result second = ChairPrankRun().Run();
  // Tests the smallest movement, so both the chair and the ragdoll must have moved more than 0.5.
  EXPECT_GT(engine::test::SmallestMove(first.physicsAtButton, first.physicsAtEnd), 0.5f)
      << "the chair is blasted away and the person falls";
  EXPECT_EQ(engine::test::HashPoses(first.all), engine::test::HashPoses(second.all));
}

}  // namespace
}  // namespace game::test

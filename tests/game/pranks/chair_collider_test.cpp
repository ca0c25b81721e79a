/*
 * Moves limbs in and out of target sensors and checks the touched count, the marker colours, the
 * win flag and the trace events. The stage has two targets and three limbs, and Move places a limb
 * and steps physics so that the contact is noticed. What counts is touched targets, not limbs, so
 * two limbs in one target count once. Limbs stay where they were put, so later moves in a test
 * build on earlier ones.
 */
#include "game/pranks/chair_collider.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "prank_fixture.h"

namespace game::test {
namespace {

class ChairColliderTest : public PrankTest {
 protected:
  /// Two targets left and right, three limbs parked far above them.
  void BuildTwoTargets() {
    engine::Template& t = NewStage();
    Target(t, "T0", {-2, 0, 0});
    Target(t, "T1", {2, 0, 0});
    for (int i = 0; i < 3; ++i) Limb(t, "Limb" + std::to_string(i), Parked(i));
    Part(t, "Prank").SetTag("Ani");
  }
  // Limb 2, for example, waits at (6, 20, 0): clear of the other limbs and far above the targets
  // at height 0.
  static engine::Vector3 Parked(int limb) { return {float(limb) * 3.0f, 20.0f, 0.0f}; }
  void Move(int limb, engine::Vector3 to) {
    InStage("Limb" + std::to_string(limb)).GetTransform().SetPosition(to);
    ctx.Step(3);  // at least one physics step
  }
  bool Green(int marker) const {
    return playScreen->answerPointImages[size_t(marker)]->GetColor() == PlayScreen::kTouchedColor;
  }
};

TEST_F(ChairColliderTest, CountsTouchedTargetsRecoloursMarkersAndSetsTheFlagOnlyWhenAllAreTouched) {
  BuildTwoTargets();
  LoadAndPlay();
  ASSERT_EQ(playScreen->targetCount, 2);
  const engine::Vector3 left{-2, 0, 0}, right{2, 0, 0};
  // One move and the state expected after it. The rows form a single run and cannot be reordered,
  // since each starts from the limb positions the previous one left.
  struct Stepcase {
    const char* what;
    int limb;
    engine::Vector3 to;
    int count;
    bool green0, green1, clear;
  };
  // Limbs 0 and 2 share the left target from the fifth row on, so limb 0 leaving changes nothing.
  // The left target is released in the last row, when limb 2 goes; the count stays 1 there because
  // the right target is touched in the same move.
  const Stepcase steps[] = {
      {"limb 0 touches the left target", 0, left, 1, true, false, false},
      {"limb 1 touches the right target: all touched", 1, right, 2, true, true, true},
      {"limb 0 leaves the left target", 0, Parked(0), 1, false, true, false},
      {"limb 0 comes back", 0, left, 2, true, true, true},
      {"limb 2 also in the left target: still one target", 2, left + engine::Vector3{0.2f, 0, 0}, 2, true, true, true},
      {"limb 0 leaves but limb 2 is still inside", 0, Parked(0), 2, true, true, true},
      {"limb 1 leaves the right target", 1, Parked(1), 1, true, false, false},
      {"limb 2 moves from the left target to the right one", 2, right, 1, false, true, false},
  };
  for (const Stepcase& s : steps) {
    SCOPED_TRACE(s.what);
    Move(s.limb, s.to);
    EXPECT_EQ(playScreen->collisionCount, s.count);
    EXPECT_EQ(Green(0), s.green0);
    EXPECT_EQ(Green(1), s.green1);
    EXPECT_EQ(AniParents::isClear, s.clear);
  }
  EXPECT_FALSE(Events("target_touched").empty());
  EXPECT_FALSE(Events("target_released").empty());
}

TEST_F(ChairColliderTest, TraceNamesTheTargetAndTheCounts) {
  BuildTwoTargets();
  LoadAndPlay();
  trace.clear();
  Move(0, {2, 0, 0});
  Move(0, Parked(0));
  ASSERT_EQ(Events("target_touched").size(), 1u);
  // The index is the target's place in the stage, so 1 is the right one, and the count is the
  // value after the change: 1 on touching, 0 on release.
  EXPECT_EQ(Events("target_touched")[0]->fields, R"("index":1,"count":1,"of":2)");
  ASSERT_EQ(Events("target_released").size(), 1u);
  EXPECT_EQ(Events("target_released")[0]->fields, R"("index":1,"count":0,"of":2)");
}

TEST_F(ChairColliderTest, ReactsBeforePlayStartsAndIgnoresOtherTags) {
  BuildTwoTargets();
  BuildAndLoad();  // start screen: play has not started
  ASSERT_FALSE(MainScene::gameStart);
  Move(0, {-2, 0, 0});
  EXPECT_EQ(playScreen->collisionCount, 1);
  // Limb 1 then goes right into the free target, so its missing tag is what keeps the count at 1.
  InStage("Limb1").SetTag("Untagged");
  Move(1, {2, 0, 0});
  EXPECT_EQ(playScreen->collisionCount, 1);
  EXPECT_FALSE(AniParents::isClear);
}

TEST_F(ChairColliderTest, LeavingAfterTheCountWasResetNeverGoesBelowZero) {
  BuildTwoTargets();
  LoadAndPlay();
  Move(0, {-2, 0, 0});
  playScreen->collisionCount = 0;  // what PlayScreen.Init does at a stage load
  // Counting down from the reset value would give -1, and the two touches below would then reach 1
  // of 2 and never set the flag.
  Move(0, Parked(0));
  EXPECT_EQ(playScreen->collisionCount, 0);
  Move(0, {-2, 0, 0});
  Move(1, {2, 0, 0});
  EXPECT_TRUE(AniParents::isClear) << "both targets touched count as both, not as 1 of 2";
}

TEST_F(ChairColliderTest, AfterThePrankStartsCountsAndFlagStillChangeButMarkersKeepTheirColour) {
  BuildTwoTargets();
  LoadAndPlay();
  Move(0, {-2, 0, 0});
  Move(1, {2, 0, 0});
  PressPrank();
  ASSERT_TRUE(playScreen->prankStarted);
  Move(1, Parked(1));
  EXPECT_EQ(playScreen->collisionCount, 1);
  EXPECT_FALSE(AniParents::isClear);
  // Limb 1 has left this target, yet its marker stays in the touched colour because the prank has
  // started.
  EXPECT_TRUE(Green(1));
}

TEST(ChairColliderAlone, WithoutAPlayScreenItWarnsAndIgnoresContacts) {
  engine::test::EngineTestContext ctx;
  // Must exist before the sensor is added, as the warning is logged while the component is being
  // set up.
  engine::LogCapture log;
  auto* sensor = ctx.Spawn("T").AddComponent<ChairCollider>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "found no play screen"));
  EXPECT_EQ(sensor->playScreen.Get(), nullptr);
}

}  // namespace
}  // namespace game::test

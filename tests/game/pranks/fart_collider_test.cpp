/*
 * Moves a tagged target and an untagged ball in and out of a gas trigger and checks what its
 * sensor does to AniParents::isClear, the answer point's colour and the trace. BuildGasStage
 * prepares the template, BuildAndLoad or LoadAndPlay brings it to life, and Move then places an
 * object and lets physics run. The flag is static, so the tests read it without going through a
 * prank object.
 */
#include "game/pranks/fart_collider.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "prank_fixture.h"

namespace game::test {
namespace {

class FartColliderTest : public PrankTest {
 protected:
  /// A gas volume at the origin, a target point parked above it (its own collider on a kinematic
  /// body) and an untagged ball.
  void BuildGasStage() {
    engine::Template& t = NewStage();
    engine::GameObject& gas = Part(t, "Gas");
    auto* box = gas.AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    // The box reaches 1 unit from the origin, so spheres of radius 0.2 parked at height 10 are
    // well clear of it.
    box->SetSize({2, 2, 2});
    gas.AddComponent<FartCollider>();
    for (const char* name : {"Target", "Ball"}) {
      engine::GameObject& o = Part(t, name, kParked);
      o.AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
      o.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
    t.MutableRoot().GetTransform().Find("Target")->Owner().SetTag("TargetPoint");
    Part(t, "Prank").SetTag("Ani");
  }
  static constexpr engine::Vector3 kParked{0, 10, 0};
  void Move(const std::string& name, engine::Vector3 to) {
    // The steps after the move let physics notice the new overlap, or its end, before a test looks
    // at the result.
    InStage(name).GetTransform().SetPosition(to);
    ctx.Step(3);
  }
  bool Green() const { return playScreen->answerPointImages[0]->GetColor() == PlayScreen::kTouchedColor; }
};

TEST_F(FartColliderTest, TheTraceGivesACarriedTargetTheVolumeAsItsGoal) {
  BuildGasStage();
  BuildAndLoad();
  const auto loaded = Events("stage_loaded");
  ASSERT_EQ(loaded.size(), 1u);
  // The fields are matched as text in two pieces, which leaves out the goal's screen coordinates
  // between them.
  EXPECT_NE(loaded[0]->fields.find(R"("world":[0,10,0],"goal":{"screen":)"), std::string::npos) << loaded[0]->fields;
  EXPECT_NE(loaded[0]->fields.find(R"(],"world":[0,0,0]}})"), std::string::npos) << "the gas volume's centre";
}

TEST_F(FartColliderTest, IgnoresTargetsUntilPlayStarts) {
  BuildGasStage();
  BuildAndLoad();
  Move("Target", {0, 0, 0});
  EXPECT_FALSE(AniParents::isClear);
  EXPECT_FALSE(Green());
  // The target went in before play, so no new entry will come; the flag has to result from an
  // overlap that is already going on.
  StartPlay();
  ctx.Step(2);
  EXPECT_TRUE(AniParents::isClear) << "the target still inside counts from the first step of play";
}

TEST_F(FartColliderTest, TargetInsideSetsTheFlagEveryStepAndLeavingClearsItOnce) {
  BuildGasStage();
  LoadAndPlay();
  Move("Target", {0, 0, 0});
  EXPECT_TRUE(AniParents::isClear);
  EXPECT_TRUE(Green());
  AniParents::isClear = false;  // someone else clears it: the next step sets it again
  ctx.Step(3);
  EXPECT_TRUE(AniParents::isClear);
  EXPECT_EQ(playScreen->collisionCount, 0) << "the gas sensor keeps no count";
  EXPECT_EQ(Events("target_touched").size(), 1u) << "one arrival, however many steps";

  Move("Target", kParked);
  EXPECT_FALSE(AniParents::isClear);
  EXPECT_FALSE(Green());
  EXPECT_EQ(Events("target_released").size(), 1u);
}

TEST_F(FartColliderTest, OtherCollidersAreIgnored) {
  BuildGasStage();
  LoadAndPlay();
  Move("Ball", {0, 0, 0});
  EXPECT_FALSE(AniParents::isClear);
  // The target goes in before the ball leaves, so the ball's exit happens while the flag is
  // rightly set.
  Move("Target", {0, 0, 0});
  Move("Ball", kParked);
  EXPECT_TRUE(AniParents::isClear) << "a ball leaving does not clear the flag";
}

}  // namespace
}  // namespace game::test

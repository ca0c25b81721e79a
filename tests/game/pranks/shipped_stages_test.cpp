// The prank stages in data/stages/, loaded with every component and sound they use and played to a
// win (limbs on every target, then the prank) and to a loss (the prank at once).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/ik/ik_system.h"
#include "engine/ik/register_ik_components.h"
#include "engine/render/render_registration.h"
#include "engine/animation/animator.h"
#include "game/pranks/ani_ctrl.h"
#include "game/posing/register_posing_components.h"
#include "frame_capture.h"
#include "prank_fixture.h"

namespace game::test {
namespace {

class ShippedStageTest : public PrankTest {
 protected:
  ShippedStageTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterIkComponents(registry);
    RegisterPosingComponents(registry);
    engine::RegisterUiAssetLoaders(engine::Assets::Instance());
    engine::RegisterRenderAssetLoaders(engine::Assets::Instance());
    engine::RegisterAnimationAssetLoaders(engine::Assets::Instance());
    engine::RegisterAudioAssetLoaders(engine::Assets::Instance());
    const char* source = std::getenv("PRANKPOSE_SOURCE_DIR");
    previousRoot = engine::Assets::Instance().Root();
    engine::Assets::Instance().Clear();
    engine::Assets::Instance().SetRoot(std::filesystem::path(source ? source : ".") / "data");
  }
  ~ShippedStageTest() override {
    engine::Assets::Instance().Clear();
    engine::Assets::Instance().SetRoot(previousRoot);
  }
  void Load(const std::string& stage) {
    engine::LoadError error;
    engine::Template* t = engine::Assets::Instance().LoadTemplate(stage, error);
    ASSERT_NE(t, nullptr) << error.ToString();
    BuildAndLoad([&] { scene->stages = {t}; });
    StartPlay();
  }
  /// Moves a limb's IK handle (as its knob's drag does) and lets the solver and physics follow.
  void Reach(const std::string& handle, engine::Vector3 to) {
    InStage("Character/Knobs/" + handle).GetTransform().SetPosition(to);
    ctx.Step(5);
  }

  engine::IkSystem& ik = ctx.Rt().AddSystem<engine::IkSystem>();
  std::filesystem::path previousRoot;
};

TEST_F(ShippedStageTest, ChairPullIsWonWithBothTargetsTouched) {
  Load("stages/chair_pull.json");
  EXPECT_EQ(Events("target_touched").size(), 0u) << "no limb touches a target in the rest pose";
  ASSERT_EQ(playScreen->targetCount, 2);
  Reach("HandleArmR", InStage("TargetChairBack").GetTransform().Position());
  EXPECT_EQ(playScreen->collisionCount, 1);
  Reach("HandleLegR", InStage("TargetSeatEdge").GetTransform().Position());
  EXPECT_EQ(playScreen->collisionCount, 2);
  EXPECT_TRUE(AniParents::isClear);

  const engine::Vector3 chairAt = InStage("Chair").GetTransform().Position();
  const engine::Vector3 sitterAt = InStage("Sitter/Body").GetTransform().Position();
  PressPrank();
  ASSERT_GE(StepUntil("prank_decided"), 0);
  EXPECT_TRUE(InStage("Sitter/RagDoll").GetComponent<engine::Rigidbody>() != nullptr);
  EXPECT_LT((InStage("Sitter/RagDoll").GetTransform().Position() - sitterAt).Magnitude(), 0.05f)
      << "the ragdoll takes the sitter's place";
  ExpectAbout(StepUntil("win") + 1, AniParents::kResultDelay);
  EXPECT_GT(InStage("Chair").GetTransform().Position().y, chairAt.y + 1.0f) << "the chair has flown";
  EXPECT_EQ(InStage("Chair/Book").Name(), "Book") << "the book rides on the chair";
  EXPECT_LT(InStage("Sitter/RagDoll").GetTransform().Position().y, sitterAt.y) << "the ragdoll has fallen";
}

TEST_F(ShippedStageTest, ChairPullIsLostByAnEarlyPress) {
  Load("stages/chair_pull.json");
  PressPrank();
  EXPECT_GE(StepUntil("lose"), 0);
  EXPECT_TRUE(Events("win").empty());
}

TEST_F(ShippedStageTest, ChairPullIsLostWhenALimbLeavesATargetBeforeThePress) {
  Load("stages/chair_pull.json");
  const engine::Vector3 rest = InStage("Character/Knobs/HandleArmR").GetTransform().Position();
  Reach("HandleArmR", InStage("TargetChairBack").GetTransform().Position());
  Reach("HandleLegR", InStage("TargetSeatEdge").GetTransform().Position());
  Reach("HandleArmR", rest);
  EXPECT_FALSE(AniParents::isClear);
  PressPrank();
  EXPECT_GE(StepUntil("lose"), 0);
}

TEST_F(ShippedStageTest, PantsDropIsWonAndTheAudienceLaughs) {
  Load("stages/pants_drop.json");
  EXPECT_EQ(Events("target_touched").size(), 0u) << "no limb touches a target in the rest pose";
  ASSERT_EQ(playScreen->targetCount, 2);
  EXPECT_FALSE(InStage("Laugh").ActiveSelf());
  Reach("HandleArmR", InStage("TargetWaistband").GetTransform().Position());
  Reach("HandleLegR", InStage("TargetTrouserLeg").GetTransform().Position());
  ASSERT_TRUE(AniParents::isClear);
  PressPrank();
  ASSERT_GE(StepUntil("prank_decided"), 0);
  EXPECT_NE(Events("prank_decided")[0]->fields.find(R"("clear":true)"), std::string::npos);
  ExpectAbout(StepUntil("win") + 1, AniParents::kResultDelay);
  EXPECT_LE(InStage("Victim/Pants").GetTransform().LocalPosition().y, 0.1f);
  EXPECT_TRUE(InStage("Laugh").ActiveSelf());
  for (const char* who : {"Audience0", "Audience1"})
    EXPECT_EQ(InStage(who).GetComponent<engine::Animator>()->CurrentStateName(), "Laugh") << who;
}

TEST_F(ShippedStageTest, PantsDropIsLostWithOneTargetTouched) {
  Load("stages/pants_drop.json");
  Reach("HandleArmR", InStage("TargetWaistband").GetTransform().Position());
  PressPrank();
  EXPECT_GE(StepUntil("lose"), 0);
  EXPECT_GT(InStage("Victim/Pants").GetTransform().LocalPosition().y, 0.5f) << "the trousers stay up";
  EXPECT_EQ(InStage("Audience0").GetComponent<engine::Animator>()->CurrentStateName(), "Idle");
}

TEST_F(ShippedStageTest, GasCanIsWonWithTheCanUnderTheSleepersNose) {
  Load("stages/gas_can.json");
  ASSERT_EQ(playScreen->targetCount, 1);
  EXPECT_FALSE(AniParents::isClear);
  Reach("HandleArmR", InStage("NoseZone").GetTransform().Position() + engine::Vector3{0, 0.1f, 0});
  EXPECT_TRUE(AniParents::isClear);
  const engine::Vector3 sleeperAt = InStage("Sleeper/Body").GetTransform().Position();
  PressPrank();
  EXPECT_TRUE(InStage("PrankGas").ActiveSelf() == false);
  ASSERT_GE(StepUntil("prank_decided"), 0);
  EXPECT_TRUE(InStage("PrankGas").ActiveSelf());
  EXPECT_NE(Events("prank_decided")[0]->fields.find(R"("clear":true)"), std::string::npos);
  ExpectAbout(StepUntil("win") + 1, AniParents::kResultDelay);
  EXPECT_FALSE(InStage("Sleeper/Body").ActiveSelf());
  EXPECT_LT(InStage("Sleeper/RagDoll").GetTransform().Position().y, sleeperAt.y) << "the sleeper has slumped";
}

TEST_F(ShippedStageTest, GasCanIsLostWhenTheCanLeavesTheZoneBeforeThePress) {
  Load("stages/gas_can.json");
  const engine::Vector3 rest = InStage("Character/Knobs/HandleArmR").GetTransform().Position();
  Reach("HandleArmR", InStage("NoseZone").GetTransform().Position() + engine::Vector3{0, 0.1f, 0});
  Reach("HandleArmR", rest);
  EXPECT_FALSE(AniParents::isClear);
  PressPrank();
  EXPECT_GE(StepUntil("lose"), 0);
  EXPECT_TRUE(InStage("PrankGas").ActiveSelf()) << "the burst comes in both endings";
  EXPECT_TRUE(InStage("Sleeper/Body").ActiveSelf());
}

/// Every shipped prank stage: what to reach to win it, and the clips heard from the press on.
struct StageCase {
  const char* stage;
  int targets;
  std::vector<std::pair<const char*, const char*>> reach;  ///< handle, target object
  engine::Vector3 offset;                                   ///< added to each target position
  std::vector<std::string> winSounds;                       ///< in order, up to the win
  std::vector<std::string> loseSounds;                      ///< in order, up to the loss
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.stage; }

const std::vector<std::string> kChairWin = {"chair_blast", "win_jingle"};
const std::vector<std::string> kPantsWin = {"pants_slide", "audience_laugh", "win_jingle"};
const std::vector<std::string> kGasWin = {"gas_burst", "win_jingle"};
const std::vector<std::string> kGasLose = {"gas_burst"};

const StageCase kStages[] = {
    {"chair_pull", 2, {{"HandleArmR", "TargetChairBack"}, {"HandleLegR", "TargetSeatEdge"}}, {}, kChairWin, {}},
    {"chair_tip", 3, {{"HandleArmR", "TargetChairBack"}, {"HandleLegR", "TargetChairLeg"}, {"HandleArmL", "TargetWave"}}, {},
     kChairWin, {}},
    {"pants_drop", 2, {{"HandleArmR", "TargetWaistband"}, {"HandleLegR", "TargetTrouserLeg"}}, {}, kPantsWin, {}},
    {"pants_yank", 2, {{"HandleArmR", "TargetWaistband"}, {"HandleLegL", "TargetKick"}}, {}, kPantsWin, {}},
    {"gas_can", 1, {{"HandleArmR", "NoseZone"}}, {0, 0.1f, 0}, kGasWin, kGasLose},
    {"gas_sneak", 1, {{"HandleArmL", "NoseZone"}}, {0, 0.1f, 0}, kGasWin, kGasLose},
};

class EveryStage : public ShippedStageTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(EveryStage, IsWonByReachingEveryTarget) {
  const StageCase& c = GetParam();
  Load(std::string("stages/") + c.stage + ".json");
  ASSERT_EQ(playScreen->targetCount, c.targets);
  EXPECT_TRUE(Events("target_touched").empty()) << "no limb touches a target in the rest pose";
  for (const auto& [handle, target] : c.reach) {
    EXPECT_FALSE(AniParents::isClear) << "cleared before " << target;
    Reach(handle, InStage(target).GetTransform().Position() + c.offset);
  }
  EXPECT_TRUE(AniParents::isClear);
  engine::LogCapture log;
  PressPrank();
  ASSERT_GE(StepUntil("prank_decided"), 0);
  EXPECT_NE(Events("prank_decided")[0]->fields.find(R"("clear":true)"), std::string::npos);
  EXPECT_GE(StepUntil("win"), 0);
  EXPECT_TRUE(Events("lose").empty());
  EXPECT_EQ(Played(), c.winSounds);
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 0) << "the prank finds everything it needs";
}

TEST_P(EveryStage, IsLostByPressingThePrankAtOnce) {
  Load(std::string("stages/") + GetParam().stage + ".json");
  EXPECT_EQ(Played(), Names{}) << "no sound plays on loading";
  PressPrank();
  EXPECT_GE(StepUntil("lose"), 0);
  EXPECT_TRUE(Events("win").empty());
  EXPECT_EQ(Played(), GetParam().loseSounds);
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStage, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageCase>& param) { return std::string(param.param.stage); });

/// Each prank's decisive moment rendered headless, as the game's camera frames the stage.
/// PRANKPOSE_WRITE_SCREENS=1 also saves the frames as docs/screens/test_<stage>(_posed).png.
struct ScreenCase {
  const char* stage;
  std::vector<std::pair<const char*, const char*>> reach;  ///< handle, target object
  engine::Vector3 offset;                                   ///< added to the target position
  float afterDecision;                                      ///< game seconds
};

class PrankScreens : public ShippedStageTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PrankScreens, DecisiveMomentLooksDifferentFromThePose) {
  const ScreenCase& c = GetParam();
  constexpr int kWidth = 540, kHeight = 960;
  engine::Screen::Set(kWidth, kHeight, 320);
  std::string error;
  std::unique_ptr<FrameCapture> capture = FrameCapture::Create(ctx.Rt(), kWidth, kHeight, error);
  if (!capture) GTEST_SKIP() << "no headless GL here: " << error;
  Load(std::string("stages/") + c.stage + ".json");
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  camera->GetTransform().SetPosition({0, 1.7f, -7.2f});
  camera->GetTransform().SetRotation(engine::Quaternion::Euler(6, 0, 0));
  camera->fieldOfView = 50;
  camera->backgroundColor = engine::Color::FromBytes(126, 200, 227);
  for (const auto& [handle, target] : c.reach) Reach(handle, InStage(target).GetTransform().Position() + c.offset);
  ASSERT_TRUE(AniParents::isClear);
  std::vector<uint8_t> posed, decisive;
  ASSERT_TRUE(capture->Read(posed));
  PressPrank();
  ASSERT_GE(StepUntil("prank_decided"), 0);
  ctx.Step(FramesFor(c.afterDecision));
  ASSERT_TRUE(capture->Read(decisive));
  int changed = 0;
  for (size_t i = 0; i + 3 < decisive.size(); i += 16)
    changed += std::abs(posed[i] - decisive[i]) + std::abs(posed[i + 1] - decisive[i + 1]) +
                   std::abs(posed[i + 2] - decisive[i + 2]) >
               60;
  EXPECT_GT(changed, kWidth * kHeight / 4 / 100) << "at least 1% of the picture changes";
  if (std::getenv("PRANKPOSE_WRITE_SCREENS")) {
    const char* source = std::getenv("PRANKPOSE_SOURCE_DIR");
    const auto dir = std::filesystem::path(source ? source : ".") / "docs" / "screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(capture->SavePng(decisive, (dir / ("test_" + std::string(c.stage) + ".png")).string(), error)) << error;
    EXPECT_TRUE(capture->SavePng(posed, (dir / ("test_" + std::string(c.stage) + "_posed.png")).string(), error)) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, PrankScreens,
    ::testing::Values(
        ScreenCase{"chair_pull", {{"HandleArmR", "TargetChairBack"}, {"HandleLegR", "TargetSeatEdge"}}, {}, 0.3f},
        ScreenCase{"pants_drop", {{"HandleArmR", "TargetWaistband"}, {"HandleLegR", "TargetTrouserLeg"}}, {}, 0.5f},
        ScreenCase{"gas_can", {{"HandleArmR", "NoseZone"}}, {0, 0.1f, 0}, 0.6f},
        ScreenCase{"chair_tip", {{"HandleArmR", "TargetChairBack"}, {"HandleLegR", "TargetChairLeg"}, {"HandleArmL", "TargetWave"}}, {}, 0.3f},
        ScreenCase{"pants_yank", {{"HandleArmR", "TargetWaistband"}, {"HandleLegL", "TargetKick"}}, {}, 0.5f},
        ScreenCase{"gas_sneak", {{"HandleArmL", "NoseZone"}}, {0, 0.1f, 0}, 0.6f}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.stage); });

}  // namespace
}  // namespace game::test

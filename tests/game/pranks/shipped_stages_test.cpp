// The prank stages in data/stages/, loaded with every component and sound they use and played to a
// win (limbs on every target, then the prank) and to a loss (the prank at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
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
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/pranks/ani_ctrl.h"
#include "game/pranks/ani_ctrl2.h"
#include "game/posing/ik_control.h"
#include "game/posing/keep_out.h"
#include "game/pranks/detail/bone_list.h"
#include "game/pranks/detail/limb_motion.h"
#include "game/posing/register_posing_components.h"
#include "frame_capture.h"
#include "prank_fixture.h"
#include "tests/support/source_path.h"
#include "tests/support/browser_skip.h"

namespace game::test {
namespace {

class ShippedStageTest : public PrankTest {
 protected:
  // The run's assets folder is the shipped data/: each test loads the stages afresh.
  ShippedStageTest() { engine::Assets::Instance().Clear(); }
  ~ShippedStageTest() override { engine::Assets::Instance().Clear(); }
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

  /// Drags the knob of `handle` ("HandleArmR", ...) through the pointer along `path` (world
  /// points), `frames` frames a leg, holds it at the end 10 more and lets go; `eachFrame` runs
  /// after every frame of the drag.
  void DragKnob(const std::string& handle, const std::vector<engine::Vector3>& path, int frames = 30,
                const std::function<void()>& eachFrame = {}) {
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Vector3 a = camera->WorldToScreenPoint(InStage("Character/Knobs/" + handle + "/Knob").GetTransform().Position());
    bool pressed = false;
    for (const engine::Vector3& point : path) {
      const engine::Vector3 b = camera->WorldToScreenPoint(point);
      for (int i = 1; i <= frames; ++i) {
        const float f = float(i) / float(frames);
        pointer_ = {{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}, !pressed, true, false, false};
        pressed = true;
        ctx.Step();
        if (eachFrame) eachFrame();
      }
      a = b;
    }
    for (int i = 0; i < 10; ++i) {
      pointer_ = {{a.x, a.y}, false, true, false, false};
      ctx.Step();
      if (eachFrame) eachFrame();
    }
    pointer_ = {{a.x, a.y}, false, false, true, false};
    ctx.Step();
  }

  /// Live particles of the effect at `path` within `reach` of `at` (world); 0 when it is hidden.
  int LiveParticlesNear(const std::string& path, engine::Vector3 at, float reach) {
    engine::Transform* t = scene->currentStage->GetTransform().Find(path);
    if (!t || !t->Owner().ActiveInHierarchy()) return 0;
    auto* effect = t->Owner().GetComponent<engine::ParticleSystem>();
    if (!effect) return 0;
    int near = 0;
    for (const engine::Particle& p : effect->Emitter().Particles()) near += (p.position - at).Magnitude() < reach;
    return near;
  }
};

TEST_F(ShippedStageTest, TheTrousersStagesShowASignThatSaysWhatTheAudienceDoes) {
  for (const char* stage : {"stages/pants_drop.json", "stages/pants_three.json", "stages/pants_four.json",
                            "stages/pants_yank.json", "stages/pants_crate.json"}) {
    SCOPED_TRACE(stage);
    engine::LoadError error;
    engine::Template* t = engine::Assets::Instance().LoadTemplate(stage, error);
    ASSERT_NE(t, nullptr) << error.ToString();
    std::vector<AniCtrl2*> pranks;
    t->Root().GetComponentsInChildren(pranks, true);
    ASSERT_EQ(pranks.size(), 1u);
    const engine::GameObject* sign = pranks[0]->sprite.Get();
    ASSERT_NE(sign, nullptr);
    std::vector<engine::Text*> texts;
    sign->GetComponentsInChildren(texts, true);
    // A sign names its words by key, in every language.
    const bool says = std::any_of(texts.begin(), texts.end(),
                                  [](const engine::Text* text) { return !text->GetText().empty() || !text->Key().empty(); });
    EXPECT_TRUE(says) << "the win's sign is a shape with nothing on it";
  }
}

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
  EXPECT_TRUE(InStage("Sleeper/RagDoll").ActiveInHierarchy());
  // The slumping sleeper first lands on the bench's seat instead of sinking through it.
  const float seatTop = InStage("Bench/Seat").GetTransform().Position().y + 0.04f;
  for (int i = 0; i < FramesFor(0.3f); ++i) {
    ctx.Step();
    ASSERT_GT(InStage("Sleeper/RagDoll/Thighs").GetTransform().Position().y, seatTop - 0.02f) << "frame " << i;
  }
  EXPECT_LT(InStage("Sleeper/RagDoll").GetTransform().Position().y, sleeperAt.y + 0.2f);
}

TEST_F(ShippedStageTest, GasCanIsLostWhenTheCanLeavesTheZoneBeforeThePress) {
  Load("stages/gas_can.json");
  const engine::Vector3 rest = InStage("Character/Knobs/HandleArmR").GetTransform().Position();
  Reach("HandleArmR", InStage("NoseZone").GetTransform().Position() + engine::Vector3{0, 0.1f, 0});
  Reach("HandleArmR", rest);
  EXPECT_FALSE(AniParents::isClear);
  PressPrank();
  EXPECT_GE(StepUntil("prank_decided"), 0);
  // The gas comes in both endings, but where the can is: it fizzles in the prankster's hand.
  EXPECT_EQ(LiveParticlesNear("PrankGas", InStage("NoseZone").GetTransform().Position(), 1.0f), 0);
  EXPECT_GT(LiveParticlesNear("GravityCharacter/Looks/Can/FizzleGas",
                              InStage("GravityCharacter/Looks/Can").GetTransform().Position(), 0.5f),
            5);
  EXPECT_GE(StepUntil("lose"), 0);
  EXPECT_TRUE(InStage("Sleeper/Body").ActiveSelf());
}

// In the picture a posed hand, and the can it carries, stop at the sleeper's head instead of
// passing over it (they stand half a unit apart in depth, so nothing in the physics stops them).
TEST_F(ShippedStageTest, APosedHandAndItsCanStopAtTheSleepersHead) {
  for (const char* stage : {"gas_can", "gas_sneak"}) {
    SCOPED_TRACE(stage);
    Load(std::string("stages/") + stage + ".json");
    const bool left = std::string(stage) == "gas_sneak";
    const std::string arm = std::string("Character/Hips/Waist/Spine/Chest/Shoulder") + (left ? "L/ElbowL/HandL" : "R/ElbowR/HandR");
    IKControl* hand = InStage(arm).GetComponent<IKControl>();
    ASSERT_NE(hand, nullptr);
    const engine::Transform& head = InStage("Sleeper/Body/Head").GetTransform();
    const engine::Vector3 from = hand->handle->Position();
    // A finger dragging the knob straight through the head and beyond, a step a frame.
    const engine::Vector3 to = head.Position() + (head.Position() - from).Normalized() * 0.3f;
    float nearest = 1e9f, canNearest = 1e9f;
    for (int step = 1; step <= 40; ++step) {
      engine::Vector3 target = from + (to - from) * (float(step) / 40.0f), offset{0, 0.01f, 0};
      hand->Drag(target, offset);
      ctx.Step();
      auto flat = [&](engine::Vector3 p) { return engine::Vector2{p.x - head.Position().x, p.y - head.Position().y}.Magnitude(); };
      nearest = std::min(nearest, flat(InStage(arm).GetTransform().Position()));
      canNearest = std::min(canNearest, flat(InStage(arm + "/Can").GetTransform().Position()));
    }
    const float radius = InStage("Sleeper/Body/Head").GetComponent<KeepOut>()->radius;
    EXPECT_GT(nearest, radius + 0.05f) << "the hand came " << nearest << " from the head's middle";
    EXPECT_GT(canNearest, radius + 0.05f) << "the can came " << canNearest << " from the head's middle";
  }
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
    {"gas_floor", 1, {{"HandleArmR", "NoseZone"}}, {0, 0.1f, 0}, kGasWin, kGasLose},
    {"gas_high", 1, {{"HandleArmR", "NoseZone"}}, {0, 0.1f, 0}, kGasWin, kGasLose},
    // Out of the hand's reach until the body leans towards the sleeper.
    {"gas_bend", 1, {{"HandleBody", "NoseZone"}, {"HandleArmR", "NoseZone"}}, {0, 0.1f, 0}, kGasWin, kGasLose},
    // A crate stands between the right foot and the trouser leg.
    {"pants_crate", 2, {{"HandleArmR", "TargetWaistband"}, {"HandleLegR", "TargetTrouserLeg"}}, {}, kPantsWin, {}},
    {"chair_duck", 2, {{"HandleArmR", "TargetChairSide"}, {"HandleLegL", "TargetKickBack"}}, {}, kChairWin, {}},
    {"chair_four", 4,
     {{"HandleArmR", "TargetChairBack"}, {"HandleLegR", "TargetSeatEdge"}, {"HandleArmL", "TargetWave"},
      {"HandleLegL", "TargetStomp"}},
     {}, kChairWin, {}},
    {"pants_three", 3, {{"HandleArmR", "TargetWaistband"}, {"HandleLegR", "TargetTrouserLeg"}, {"HandleArmL", "TargetWave"}},
     {}, kPantsWin, {}},
    {"pants_four", 4,
     {{"HandleArmR", "TargetWaistband"}, {"HandleLegR", "TargetTrouserLeg"}, {"HandleLegL", "TargetKick"},
      {"HandleArmL", "TargetWave"}},
     {}, kPantsWin, {}},
};

/// What an ending has left in the world, one second after the decision (the gas at the decision).
struct Outcome {
  float chairMoved = 0.0f;        ///< how far the chair went
  float pantsHeight = 0.0f;       ///< the trousers' local height
  int gasAtNose = 0, gasAtCan = 0;  ///< live gas particles at the sleeper's nose and at the can
  bool fell = false;              ///< the pranked person's ragdoll has taken its place
  float facesPrankster = 0.0f;    ///< how straight the victim's face looks at the prankster (cosine)
  float pointsAtPrankster = 0.0f; ///< how straight the victim's better arm points at the prankster (cosine)
  float handsCloser = 0.0f;       ///< how much nearer each other the victim's hands have come
};

/// The pranked person of a shipped stage.
std::string VictimOf(const std::string& stage) {
  if (stage.rfind("chair", 0) == 0) return "Sitter";
  if (stage.rfind("gas", 0) == 0) return "Sleeper";
  return "Victim";
}

/// How far a sphere reaches into a box (world units; 0 or less: apart).
float SphereIntoBox(engine::Vector3 centre, float radius, const engine::Transform& box, engine::Vector3 size) {
  const engine::Vector3 local = engine::Quaternion::Inverse(box.Rotation()) * (centre - box.Position());
  const engine::Vector3 half = size * 0.5f;
  const engine::Vector3 closest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                                std::clamp(local.z, -half.z, half.z)};
  if (closest == local)  // the centre is inside: out through the nearest face
    return radius + std::min({half.x - std::fabs(local.x), half.y - std::fabs(local.y), half.z - std::fabs(local.z)});
  return radius - (local - closest).Magnitude();
}

class EveryStage : public ShippedStageTest, public ::testing::WithParamInterface<StageCase> {
 protected:
  void CheckEnding(bool win);
  Outcome PlayOutcome(bool win);
};

Outcome EveryStage::PlayOutcome(bool win) {
  const StageCase& c = GetParam();
  Outcome o;
  Load(std::string("stages/") + c.stage + ".json");
  if (win)
    for (const auto& [handle, target] : c.reach) Reach(handle, InStage(target).GetTransform().Position() + c.offset);
  const std::string victim = VictimOf(c.stage);
  engine::Transform& body = InStage(victim + "/Body").GetTransform();
  // Where the prankster is: the posed character's hips until the prank, the falling rig's after.
  engine::Vector3 prankster = InStage("Character/Hips").GetTransform().Position() + engine::Vector3{0, 0.5f, 0};
  // The face looks the way from the head's middle to its mouth.
  engine::Transform& head = InStage(victim + "/Body/Head").GetTransform();
  engine::Transform& mouth = InStage(victim + "/Body/Head/FaceMouth").GetTransform();
  auto facing = [&] {
    const engine::Vector3 ahead = mouth.Position() - head.Position();
    const engine::Vector3 to = prankster - head.Position();
    return engine::Vector3::Dot(engine::Vector3{ahead.x, 0, ahead.z}.Normalized(), engine::Vector3{to.x, 0, to.z}.Normalized());
  };
  auto pointing = [&] {
    float best = -1.0f;
    for (const char* arm : {"/Body/ArmL", "/Body/ArmR"}) {
      const engine::Vector3 shoulder = InStage(victim + arm).GetTransform().Position();
      const engine::Vector3 along = InStage(victim + arm + "/Hand").GetTransform().Position() - shoulder;
      best = std::max(best, engine::Vector3::Dot(along.Normalized(), (prankster - shoulder).Normalized()));
    }
    return best;
  };
  auto handsApart = [&] {
    return (InStage(victim + "/Body/ArmL/Hand").GetTransform().Position() -
            InStage(victim + "/Body/ArmR/Hand").GetTransform().Position()).Magnitude();
  };
  const float handsBefore = handsApart();
  EXPECT_LT(pointing(), 0.6f) << "nobody points at the prankster before the prank";
  engine::Transform* chair = scene->currentStage->GetTransform().Find("Chair");
  const engine::Vector3 chairBefore = chair ? chair->Position() : engine::Vector3{};
  PressPrank();
  EXPECT_GE(StepUntil("prank_decided"), 0);
  ctx.Step();
  if (scene->currentStage->GetTransform().Find("NoseZone")) {
    o.gasAtNose = LiveParticlesNear("PrankGas", InStage("NoseZone").GetTransform().Position(), 0.8f);
    o.gasAtCan = LiveParticlesNear("GravityCharacter/Looks/Can/FizzleGas",
                                   InStage("GravityCharacter/Looks/Can").GetTransform().Position(), 0.5f);
  }
  ctx.Step(FramesFor(1.0f));
  if (chair) o.chairMoved = (chair->Position() - chairBefore).Magnitude();
  if (engine::Transform* pants = scene->currentStage->GetTransform().Find(victim + "/Pants"))
    o.pantsHeight = pants->LocalPosition().y;
  if (engine::Transform* ragdoll = scene->currentStage->GetTransform().Find(victim + "/RagDoll"))
    o.fell = (ragdoll->Position() - body.Position()).Magnitude() < 1.5f;
  prankster = InStage("GravityCharacter/Hips").GetTransform().Position() + engine::Vector3{0, 0.5f, 0};
  o.facesPrankster = facing();
  o.pointsAtPrankster = pointing();
  o.handsCloser = handsBefore - handsApart();
  return o;
}

// The two endings differ in the world, not only in the result: a win sets off the prank, a loss
// leaves everything in place and the victim turns on the prankster.
TEST_P(EveryStage, AWonEndingPaysOff) {
  const std::string stage = GetParam().stage;
  const Outcome won = PlayOutcome(true);
  if (stage.rfind("chair", 0) == 0) {
    EXPECT_GT(won.chairMoved, 1.0f) << "the chair is blasted away";
  }
  if (stage.rfind("pants", 0) == 0) {
    EXPECT_LE(won.pantsHeight, AniCtrl2::kPantsDownHeight + 1e-4f) << "the trousers are down";
    EXPECT_GT(won.handsCloser, 0.3f) << "their wearer covers up, hands together in front";
  } else {
    EXPECT_TRUE(won.fell) << "the pranked person falls";
  }
  if (stage.rfind("gas", 0) == 0) {
    EXPECT_GT(won.gasAtNose, 20) << "a burst at the nose";
    EXPECT_EQ(won.gasAtCan, 0);
  }
}

TEST_P(EveryStage, ALostEndingIsCaught) {
  const std::string stage = GetParam().stage;
  const Outcome lost = PlayOutcome(false);
  if (stage.rfind("chair", 0) == 0) {
    EXPECT_LT(lost.chairMoved, 0.05f) << "the chair stays (nudged at most by the prankster's fall)";
  }
  if (stage.rfind("pants", 0) == 0) {
    EXPECT_GT(lost.pantsHeight, 0.5f) << "the trousers stay up";
  } else {
    EXPECT_FALSE(lost.fell) << "the pranked person stays put";
  }
  if (stage.rfind("gas", 0) == 0) {
    EXPECT_EQ(lost.gasAtNose, 0) << "no puff at the nose";
    EXPECT_GT(lost.gasAtCan, 3) << "the gas fizzles at the can";
  }
  EXPECT_GT(lost.facesPrankster, 0.85f) << "the victim turns to the prankster";
  EXPECT_GT(lost.pointsAtPrankster, 0.8f) << "and points at him";
}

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

// The body knob carries both hands along (and the can in one of them): with the hands posed as the
// stage is won, leaning the body towards someone in the picture stops what it carries at that
// person's head, as a dragged hand stops.
TEST_P(EveryStage, TheBodyKnobCarriesNoHandIntoAHead) {
  const StageCase& c = GetParam();
  const std::string stage = std::string("stages/") + c.stage + ".json";
  Load(stage);
  std::vector<KeepOut*> found;
  ctx.Rt().FindObjectsOfType(found);
  std::vector<std::string> heads;
  for (const KeepOut* k : found) {
    std::string path = k->Name();
    for (const engine::Transform* t = k->GetTransform().Parent(); t && t != &scene->currentStage->GetTransform(); t = t->Parent())
      path = t->Owner().Name() + "/" + path;
    heads.push_back(path);
  }
  ASSERT_FALSE(heads.empty());
  for (const std::string& path : heads) {
    SCOPED_TRACE(path);
    Load(stage);
    const engine::Transform& head = InStage(path).GetTransform();
    // Leant away from the person first, the hands posed as for the win, then the body swept once
    // round its whole reach, from that side over the top towards the person and back.
    const engine::Vector3 hips = InStage("Character/Hips").GetTransform().Position();
    const float away = std::atan2(hips.y - head.Position().y, hips.x - head.Position().x);
    auto onReach = [&](float angle) { return hips + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f}; };
    DragKnob("HandleBody", {onReach(away)});
    for (const auto& [handle, target] : c.reach)
      if (std::string_view(handle) != "HandleBody") DragKnob(handle, {InStage(target).GetTransform().Position() + c.offset});
    const float radius = head.Owner().GetComponent<KeepOut>()->radius;
    std::vector<const engine::Transform*> carried;
    for (const char* side : {"L", "R"}) {
      const std::string hand = std::string("Character/Hips/Waist/Spine/Chest/Shoulder") + side + "/Elbow" + side + "/Hand" + side;
      carried.push_back(&InStage(hand).GetTransform());
      if (const engine::Transform* can = carried.back()->Find("Can")) carried.push_back(can);
    }
    std::vector<float> nearest(carried.size(), 1e9f);
    std::vector<engine::Vector3> sweep;
    for (int step = 0; step <= 12; ++step) sweep.push_back(onReach(away - float(step) * 0.5235988f));
    sweep.push_back(head.Position());
    DragKnob("HandleBody", sweep, 10, [&] {
      for (size_t k = 0; k < carried.size(); ++k) {
        const engine::Vector3 d = carried[k]->Position() - head.Position();
        nearest[k] = std::min(nearest[k], engine::Vector2{d.x, d.y}.Magnitude());
      }
    });
    for (size_t k = 0; k < carried.size(); ++k)
      EXPECT_GT(nearest[k], radius + 0.05f) << carried[k]->Owner().Name() << " came " << nearest[k] << " from the head's middle";
  }
}

TEST_P(EveryStage, IsLostByPressingThePrankAtOnce) {
  Load(std::string("stages/") + GetParam().stage + ".json");
  EXPECT_EQ(Played(), Names{}) << "no sound plays on loading";
  PressPrank();
  EXPECT_GE(StepUntil("lose"), 0);
  EXPECT_TRUE(Events("win").empty());
  EXPECT_EQ(Played(), GetParam().loseSounds);
}

/// Every dynamic body of the prankster (the gravity rig) and of the pranked person (its ragdoll).
std::vector<engine::Rigidbody*> PrankBodies(engine::GameObject& stage) {
  std::vector<engine::Rigidbody*> all, dynamic;
  stage.GetTransform().Find("GravityCharacter")->Owner().GetComponentsInChildren(all);
  for (const char* person : {"Sitter", "Victim", "Sleeper"})
    if (engine::Transform* t = stage.GetTransform().Find(person)) {
      std::vector<engine::Rigidbody*> more;
      t->Owner().GetComponentsInChildren(more);
      all.insert(all.end(), more.begin(), more.end());
    }
  for (engine::Rigidbody* body : all)
    if (!body->IsKinematic()) dynamic.push_back(body);
  return dynamic;
}

/// Frame by frame from the decision, how long the prankster hangs in the air: his lowest point is
/// more than kHeight above the floor while none of his bodies is within kGap of a solid that is
/// not his own (a prop, the pranked person) to lie on. The bounds carry the physics margin, so
/// "within kGap" of the bounds is within about 5 cm of the shape.
class HangWatch {
 public:
  static constexpr float kHeight = 0.05f;
  static constexpr float kGap = 0.01f;
  /// What the shapes' bounds carry around them (the physics margin).
  static constexpr float kMargin = 0.04f;

  HangWatch(engine::GameObject& rig, float floorTop) : floorTop_(floorTop) { rig.GetComponentsInChildren(bodies_, true); }
  void Sample() {
    float low = 1e9f;
    bool supported = false;
    for (engine::Rigidbody* body : bodies_) {
      engine::Collider* shape = body->GetComponent<engine::Collider>();
      if (!shape || !shape->Enabled()) continue;
      engine::Vector3 lo, hi;
      shape->GetBounds(lo, hi);
      low = std::min(low, lo.y + kMargin);
      const engine::Vector3 half = (hi - lo) * 0.5f + engine::Vector3{kGap, kGap, kGap};
      const engine::PhysicsQueries queries = engine::Physics::Queries();
      for (engine::Collider* other :
           queries.OverlapBox((lo + hi) * 0.5f, half, {}, engine::kAllLayers, engine::QueryTriggers::Ignore))
        if (std::find(bodies_.begin(), bodies_.end(), other->AttachedRigidbody()) == bodies_.end()) supported = true;
    }
    const bool hanging = !supported && low > floorTop_ + kHeight;
    run_ = hanging ? run_ + 1 : 0;
    if (run_ > longest) {
      longest = run_;
      longestFrom = frame_ - run_ + 1;
    }
    if (hanging) highest = std::max(highest, low - floorTop_);
    ++frame_;
  }
  int longest = 0;      ///< frames of the longest hang
  int longestFrom = 0;  ///< its first frame, counted from the first sample
  float highest = 0.0f; ///< the highest the lowest point was above the floor in a hang

 private:
  std::vector<engine::Rigidbody*> bodies_;
  float floorTop_;
  int frame_ = 0, run_ = 0;
};

/// Frames the prankster may be off the floor with nothing under him: in 0.1 s a body let go
/// falls 5 cm, so a hop or a tumble comes down within them, while a body held up does not.
constexpr int kHangFrames = 6;

/// The ending after the prank, won (every target reached) or lost (the prank at once).
/// Game seconds after the decision by which every body of the ending has come to rest.
constexpr float kSettle = 3.0f;

void EveryStage::CheckEnding(bool win) {
  const StageCase& c = GetParam();
  {
    Load(std::string("stages/") + c.stage + ".json");
    if (win)
      for (const auto& [handle, target] : c.reach) Reach(handle, InStage(target).GetTransform().Position() + c.offset);
    PressPrank();
    // The hand-over puts the gravity rig on the posed pose and shows it in place of the posed looks.
    std::vector<engine::Transform*> posed, gravity;
    detail::ActiveBones(InStage("Character/Hips").GetTransform(), posed);
    detail::ActiveBones(InStage("GravityCharacter/Hips").GetTransform(), gravity);
    ASSERT_EQ(posed.size(), gravity.size());
    for (size_t i = 0; i < posed.size(); ++i)
      EXPECT_LT((posed[i]->Position() - gravity[i]->Position()).Magnitude(), 1e-3f) << posed[i]->Owner().Name();
    EXPECT_FALSE(InStage("Character/Looks").ActiveInHierarchy());
    EXPECT_TRUE(InStage("GravityCharacter/Looks").ActiveInHierarchy());
    EXPECT_LT((InStage("GravityCharacter/Looks/HeadMesh").GetTransform().Position() -
               InStage("Character/Hips/Waist/Spine/Chest/Head").GetTransform().Position()).Magnitude(), 1e-3f)
        << "the gravity rig's looks sit on its bones";

    engine::Transform& posedHips = InStage("Character/Hips").GetTransform();
    engine::Vector3 hipsBefore = posedHips.LocalPosition();
    int frames = 0;
    size_t touchedBefore = 0, releasedBefore = 0;  // up to the frame before the decision's
    for (; Events("prank_decided").empty() && frames < 600; ++frames) {
      hipsBefore = posedHips.LocalPosition();
      touchedBefore = Events("target_touched").size();
      releasedBefore = Events("target_released").size();
      ctx.Step();
    }
    ASSERT_FALSE(Events("prank_decided").empty());
    // The chair and trousers pranks read the gravity pose back before their swings.
    if (std::string(c.stage).rfind("gas", 0) != 0) {
      EXPECT_GT((posedHips.LocalPosition() - hipsBefore).Magnitude(), 0.05f) << "the read-back takes the fallen pose";
      EXPECT_LT((posedHips.LocalPosition() - InStage("GravityCharacter/Hips").GetTransform().LocalPosition()).Magnitude(),
                0.05f);
    }

    // Every swing ends within its step limit (the widest: 12 degrees a step), and nothing moves a
    // limb target after that.
    std::vector<engine::Transform*> limbTargets;
    for (const char* h : {"HandleArmL", "HandleArmR", "HandleLegL", "HandleLegR"})
      limbTargets.push_back(&InStage(std::string("Character/Knobs/") + h).GetTransform());
    const int swingFrames = FramesFor(engine::Time::FixedDeltaTime() * float(detail::SwingStepLimit(12.0f) + 2));
    std::vector<engine::Vector3> swung;
    const engine::Transform& floor = InStage("Floor").GetTransform();
    HangWatch hang(InStage("GravityCharacter"),
                   floor.Position().y + InStage("Floor").GetComponent<engine::BoxCollider>()->Size().y * 0.5f);
    hang.Sample();
    for (int frame = 1; frame <= FramesFor(kSettle); ++frame) {
      ctx.Step();
      hang.Sample();
      if (frame == swingFrames)
        for (engine::Transform* t : limbTargets) swung.push_back(t->Position());
    }
    EXPECT_LE(hang.longest, kHangFrames) << "the prankster hangs in the air for " << hang.longest << " frames from frame "
                                         << hang.longestFrom << " after the decision, " << hang.highest << " above the floor";
    for (size_t i = 0; i < limbTargets.size(); ++i)
      EXPECT_LT((limbTargets[i]->Position() - swung[i]).Magnitude(), 1e-3f)
          << limbTargets[i]->Owner().Name() << " still swings by " << (limbTargets[i]->Position() - swung[i]).Magnitude();

    // From the decision on, each target is touched at most once and released at most once.
    for (const auto& [event, before] : {std::pair{"target_touched", touchedBefore}, std::pair{"target_released", releasedBefore}}) {
      const std::vector<const TraceLine*> lines = Events(event);
      std::vector<std::string> seen;
      for (size_t i = before; i < lines.size(); ++i) {
        const std::string& f = lines[i]->fields;
        const size_t at = f.find(R"("index":)");
        const std::string index = f.substr(at, f.find(',', at) - at);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), index), 0) << event << " twice for " << index;
        seen.push_back(index);
      }
    }

    // Nobody's head has sunk into its own chest.
    const std::string victim = VictimOf(c.stage);
    if (engine::Transform* head = scene->currentStage->GetTransform().Find(victim + "/RagDoll/Head"); head && win) {
      const engine::Transform& torso = InStage(victim + "/RagDoll").GetTransform();
      const float into = SphereIntoBox(head->Position(), head->Owner().GetComponent<engine::SphereCollider>()->Radius(),
                                       torso, torso.Owner().GetComponent<engine::BoxCollider>()->Size());
      EXPECT_LT(into, 0.035f) << victim << "'s head is " << into << " deep in the chest";
    }
    // Nor the prankster's, as drawn (standing, its looks overlap by 2 cm where no neck shows).
    if (engine::Transform* looks = scene->currentStage->GetTransform().Find("GravityCharacter/Looks");
        looks && looks->Owner().ActiveInHierarchy()) {
      const engine::Transform& head = *looks->Find("HeadMesh");
      const engine::Transform& chest = *looks->Find("ChestMesh");
      const float into = SphereIntoBox(head.Position(), head.Owner().GetComponent<engine::MeshFilter>()->size.x * 0.5f, chest,
                                       chest.Owner().GetComponent<engine::MeshFilter>()->size);
      EXPECT_LT(into, 0.05f) << "the prankster's head is " << into << " deep in the chest";
    }

    // 3 s after the decision everybody has come to rest above the floor, inside no other solid.
    const std::vector<engine::Rigidbody*> bodies = PrankBodies(*scene->currentStage);
    EXPECT_GE(bodies.size(), 11u) << "the prankster is a ragdoll of at least eleven bodies";
    for (engine::Rigidbody* body : bodies) {
      SCOPED_TRACE(body->Owner().Name());
      EXPECT_LT(body->Velocity().Magnitude(), 0.15f) << "still moving: " << body->Velocity().Magnitude();
      engine::Collider* shape = body->GetComponent<engine::Collider>();
      ASSERT_NE(shape, nullptr);
      engine::Vector3 lo, hi;
      shape->GetBounds(lo, hi);
      // The shape's bounds carry the physics margin (4 cm) around it; a resting limb under the
      // body's weight gives another 2 or 3 cm.
      EXPECT_GT(lo.y, -0.075f) << "sunk into the floor: " << lo.y;
      EXPECT_GT((lo.y + hi.y) * 0.5f, 0.0f) << "its middle is under the floor";
      EXPECT_LT(hi.y, 3.0f) << "floating";
      for (engine::Collider* other : engine::Physics::Queries().OverlapSphere((lo + hi) * 0.5f, 0.02f)) {
        if (other->IsTrigger() || other->AttachedRigidbody() == body ||
            other->Owner().Layer() == engine::Layers::NameToLayer("Ground"))
          continue;
        EXPECT_TRUE(other->AttachedRigidbody() && !other->AttachedRigidbody()->IsKinematic())
            << "its middle is inside " << other->Name();
      }
    }
  }
}

TEST_P(EveryStage, WonEndingSettles) { CheckEnding(true); }
TEST_P(EveryStage, LostEndingSettles) {
  // Bullet's last bits differ across compilers and C libraries, and this ragdoll's path in the
  // browser build takes about 8 s to come to rest (the desktop's, 3 s): a slow settle to look at.
  if (std::string_view(GetParam().stage) == "pants_crate")
    SKIP_IN_BROWSER_BUILD("its ragdoll takes about 8 s to settle on the browser's trajectory");
  CheckEnding(false);
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStage, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageCase>& param) { return std::string(param.param.stage); });

/// Each prank's ending rendered headless, as the game's camera frames the stage: the region of the
/// prank (the chair with its sitter, the trousers, the gas at the sleeper's nose) changes between
/// the decision and 1 s later. PRANKPOSE_WRITE_SCREENS=1 also saves docs/screens/test_<stage>.png
/// (1 s after the decision) and test_<stage>_posed.png.
struct ScreenCase {
  const char* stage;
  std::vector<std::pair<const char*, const char*>> reach;  ///< handle, target object
  engine::Vector3 offset;                                   ///< added to the target position
  const char* region;                                       ///< object at the middle of the prank's region
  engine::Vector3 lift;                                     ///< from that object to the region's middle
  engine::Vector2 halfSize;                                 ///< of the region in the XY plane, world units
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.stage; }

class PrankScreens : public ShippedStageTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PrankScreens, ThePranksRegionChangesInTheSecondAfterTheDecision) {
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
  std::vector<uint8_t> posed, decided, later;
  ASSERT_TRUE(capture->Read(posed));
  const engine::Vector3 middle = InStage(c.region).GetTransform().Position() + c.lift;
  PressPrank();
  ASSERT_GE(StepUntil("prank_decided"), 0);
  ctx.Step(1);
  ASSERT_TRUE(capture->Read(decided));
  ctx.Step(FramesFor(1.0f));
  ASSERT_TRUE(capture->Read(later));

  // The region on the screen (pixels, rows from the bottom like the frame's), from two of its world corners.
  const engine::Vector3 lo = camera->WorldToScreenPoint(middle - engine::Vector3{c.halfSize.x, c.halfSize.y, 0});
  const engine::Vector3 hi = camera->WorldToScreenPoint(middle + engine::Vector3{c.halfSize.x, c.halfSize.y, 0});
  const int x0 = std::clamp(int(lo.x), 0, kWidth - 1), x1 = std::clamp(int(hi.x), 0, kWidth - 1);
  const int y0 = std::clamp(int(lo.y), 0, kHeight - 1), y1 = std::clamp(int(hi.y), 0, kHeight - 1);
  ASSERT_GT((x1 - x0) * (y1 - y0), 400) << "the region is on the screen";
  int changed = 0, all = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++all) {
      const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
      changed += std::abs(decided[i] - later[i]) + std::abs(decided[i + 1] - later[i + 1]) +
                     std::abs(decided[i + 2] - later[i + 2]) >
                 60;
    }
  EXPECT_GT(changed, all / 10) << "at least a tenth of the prank's region changes within a second: " << changed << " of " << all;
  if (std::getenv("PRANKPOSE_WRITE_SCREENS")) {
    const auto dir = engine::test::SourcePath("docs/screens");
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(capture->SavePng(later, (dir / ("test_" + std::string(c.stage) + ".png")).string(), error)) << error;
    EXPECT_TRUE(capture->SavePng(posed, (dir / ("test_" + std::string(c.stage) + "_posed.png")).string(), error)) << error;
  }
}

// Bent over at the waist (the bend stage's lean), the prankster's body stays one piece in the
// picture: along the upper side of the bend, from the pelvis to the belly, every pixel shows him.
// What shows him is what differs from the same frame with his looks hidden.
TEST_F(ShippedStageTest, TheBodyStaysInOnePieceBentOverAtTheWaist) {
  constexpr int kWidth = 540, kHeight = 960;
  engine::Screen::Set(kWidth, kHeight, 320);
  std::string error;
  std::unique_ptr<FrameCapture> capture = FrameCapture::Create(ctx.Rt(), kWidth, kHeight, error);
  if (!capture) GTEST_SKIP() << "no headless GL here: " << error;
  Load("stages/gas_bend.json");
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  camera->GetTransform().SetPosition({0, 1.7f, -7.2f});
  camera->GetTransform().SetRotation(engine::Quaternion::Euler(6, 0, 0));
  camera->fieldOfView = 50;
  Reach("HandleBody", InStage("NoseZone").GetTransform().Position());
  const engine::Transform& pelvis = InStage("Character/Looks/Pelvis").GetTransform();
  const engine::Transform& belly = InStage("Character/Looks/Belly").GetTransform();
  ASSERT_GT(engine::Quaternion::Angle(pelvis.Rotation(), belly.Rotation()), 45.0f) << "bent over";
  // Only the world: no knobs and no markers over him.
  playScreen->Owner().SetActive(false);
  InStage("Character/Knobs").SetActive(false);
  std::vector<uint8_t> shown, hidden;
  ctx.Step();
  ASSERT_TRUE(capture->Read(shown));
  InStage("Character/Looks").SetActive(false);
  ctx.Step();
  ASSERT_TRUE(capture->Read(hidden));
  // Just above the pelvis's top, from its middle to the side the body leans to: where the belly
  // stood before the bend, and where the two halves once parted.
  const float side = engine::Vector3::Dot(belly.Position() - pelvis.Position(), pelvis.Right()) > 0 ? 1.0f : -1.0f;
  const engine::Vector3 from = pelvis.Position() + pelvis.Up() * 0.16f;
  const engine::Vector3 to = from + pelvis.Right() * (0.18f * side);
  int gaps = 0;
  for (int i = 0; i <= 20; ++i) {
    const engine::Vector3 p = camera->WorldToScreenPoint(from + (to - from) * (float(i) / 20.0f));
    const int x = std::clamp(int(p.x), 0, kWidth - 1), y = std::clamp(int(p.y), 0, kHeight - 1);
    const size_t at = (size_t(y) * kWidth + size_t(x)) * 4;
    const int differs = std::abs(shown[at] - hidden[at]) + std::abs(shown[at + 1] - hidden[at + 1]) +
                        std::abs(shown[at + 2] - hidden[at + 2]);
    gaps += differs < 30;
  }
  EXPECT_EQ(gaps, 0) << "points above the pelvis where the scene behind shows through";
}

constexpr engine::Vector3 kChairLift{0, 0.6f, 0};
constexpr engine::Vector2 kChairHalf{0.5f, 0.7f};
constexpr engine::Vector2 kPantsHalf{0.35f, 0.45f};
constexpr engine::Vector2 kGasHalf{0.35f, 0.35f};

INSTANTIATE_TEST_SUITE_P(
    Stages, PrankScreens,
    ::testing::Values(
        ScreenCase{"chair_pull", {{"HandleArmR", "TargetChairBack"}, {"HandleLegR", "TargetSeatEdge"}}, {}, "Chair",
                   kChairLift, kChairHalf},
        ScreenCase{"pants_drop", {{"HandleArmR", "TargetWaistband"}, {"HandleLegR", "TargetTrouserLeg"}}, {},
                   "Victim/Pants", {}, kPantsHalf},
        ScreenCase{"gas_can", {{"HandleArmR", "NoseZone"}}, {0, 0.1f, 0}, "NoseZone", {}, kGasHalf},
        ScreenCase{"chair_tip", {{"HandleArmR", "TargetChairBack"}, {"HandleLegR", "TargetChairLeg"}, {"HandleArmL", "TargetWave"}},
                   {}, "Chair", kChairLift, kChairHalf},
        ScreenCase{"pants_yank", {{"HandleArmR", "TargetWaistband"}, {"HandleLegL", "TargetKick"}}, {}, "Victim/Pants", {},
                   kPantsHalf},
        ScreenCase{"gas_sneak", {{"HandleArmL", "NoseZone"}}, {0, 0.1f, 0}, "NoseZone", {}, kGasHalf},
        ScreenCase{"gas_bend", {{"HandleBody", "NoseZone"}, {"HandleArmR", "NoseZone"}}, {0, 0.1f, 0}, "NoseZone", {},
                   kGasHalf},
        ScreenCase{"pants_crate", {{"HandleArmR", "TargetWaistband"}, {"HandleLegR", "TargetTrouserLeg"}}, {},
                   "Victim/Pants", {}, kPantsHalf}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.stage); });

}  // namespace
}  // namespace game::test

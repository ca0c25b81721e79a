#pragma once
// The stage loop of the stage tests plus physics and animation, and builders for prank stages:
// target points with their sensors, "PlayerCol" limbs, the two rigs, the pranked person and the chair.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation_system.h"
#include "engine/animation/register_animation_components.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/pranks/ani_parents.h"
#include "game/pranks/chair_collider.h"
#include "game/pranks/other.h"
#include "game/pranks/register_prank_components.h"
#include "tests/game/stage/stage_fixture.h"

namespace game::test {

class PrankTest : public StageTest {
 protected:
  PrankTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterAnimationComponents(registry);
    RegisterPrankComponents(registry);
    MainScene::gameStart = false;
  }

  // [templates]
  /// An empty stage template with its StageManager; objects are added with Part().
  engine::Template& NewStage(const std::string& name = "PrankStage") {
    auto t = std::make_unique<engine::Template>(name);
    engine::GameObject& root = t->Space().Create(name);
    t->SetRoot(root);
    root.AddComponent<StageManager>();
    stageTemplates.push_back(std::move(t));
    return *stageTemplates.back();
  }
  static engine::GameObject& Part(engine::Template& t, const std::string& name, engine::Vector3 at = {},
                                  engine::GameObject* parent = nullptr) {
    engine::GameObject& o = t.Space().Create(name, parent ? &parent->GetTransform() : &t.MutableRoot().GetTransform());
    o.GetTransform().SetLocalPosition(at);
    return o;
  }
  /// A target point: tagged "TargetPoint", a trigger box of `size` and a chair sensor.
  static engine::GameObject& Target(engine::Template& t, const std::string& name, engine::Vector3 at,
                                    float size = 1.0f) {
    engine::GameObject& o = Part(t, name, at);
    o.SetTag("TargetPoint");
    auto* box = o.AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({size, size, size});
    o.AddComponent<ChairCollider>();
    return o;
  }
  /// A contact collider of the posed character: tagged "PlayerCol", a small sphere on a kinematic body.
  static engine::GameObject& Limb(engine::Template& t, const std::string& name, engine::Vector3 at) {
    engine::GameObject& o = Part(t, name, at);
    o.SetTag("PlayerCol");
    o.AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    o.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return o;
  }
  /// A rig: a root with three limb groups "G0".."G2", each a chain of `bones` (the group's own
  /// transform first), placed apart so that every bone's placement differs.
  static engine::GameObject& Rig(engine::Template& t, const std::string& name, engine::Vector3 at, int bones = 3,
                                 engine::GameObject* parent = nullptr) {
    engine::GameObject& root = Part(t, name, at, parent);
    for (int k = 0; k < AniParents::kLimbGroups; ++k) {
      engine::GameObject* bone = &Part(t, "G" + std::to_string(k), {float(k), 1.0f, 0.0f}, &root);
      for (int i = 1; i < bones; ++i) {
        bone = &Part(t, "B" + std::to_string(i), {0.0f, -0.5f, 0.1f * float(i)}, bone);
        bone->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 10.0f * float(i + k)));
      }
    }
    return root;
  }
  /// The pranked person: an idle figure and a hidden ragdoll whose root carries a kinematic body.
  static Other& Person(engine::Template& t, engine::Vector3 at) {
    engine::GameObject& person = Part(t, "Other", at);
    engine::GameObject& idle = Rig(t, "Idleman", {}, 2, &person);
    engine::GameObject& ragdollMan = Part(t, "RagDollMan", {}, &person);
    ragdollMan.SetActive(false);
    engine::GameObject& ragdoll = Rig(t, "RagDollRoot", {0, -3, 0}, 2, &person);
    ragdoll.AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    ragdoll.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* other = person.AddComponent<Other>();
    other->root = &idle.GetTransform();
    other->ragDollRoot = &ragdoll.GetTransform();
    other->Idleman = &idle;
    other->ragDollMan = &ragdollMan;
    return *other;
  }
  /// Fills the rig fields of a prank: a posed rig at the origin, a gravity rig elsewhere, the
  /// gravity rig's visible object hidden and the posed character's object to hide.
  static void Rigs(engine::Template& t, AniParents& prank) {
    engine::GameObject& posedLook = Part(t, "PosedLook");
    engine::GameObject& gravityLook = Part(t, "GravityLook");
    gravityLook.SetActive(false);
    prank.originalRoot = &Rig(t, "Posed", {0, 0, 0}).GetTransform();
    prank.gravityRoot = &Rig(t, "Gravity", {6, 2, 0}).GetTransform();
    prank.gravityMan = &gravityLook;
    prank.originalObject = {&posedLook};
  }

  // [the running stage]
  engine::GameObject& InStage(const std::string& path) {
    engine::Transform* t = scene->currentStage->GetTransform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->Owner();
  }
  template <typename T>
  T& StagePrankAs() {
    T* prank = ctx.Rt().FindWithTag("Ani")->GetComponent<T>();
    EXPECT_NE(prank, nullptr);
    return *prank;
  }
  /// Loads the stage, presses start and waits for play.
  void LoadAndPlay() {
    BuildAndLoad();
    StartPlay();
  }
  void PressPrank() { Click(playScreen->prankButton.Get()); }

  engine::PhysicsSystem physics{ctx.Rt()};
  engine::AnimationSystem animation{ctx.Rt()};
  /// Steps frame by frame until the trace has `count` events named `event`; returns the frames
  /// stepped, or -1 when `maxFrames` pass first.
  int StepUntil(std::string_view event, int maxFrames = 600, size_t count = 1) {
    for (int frames = 0; frames <= maxFrames; ++frames) {
      if (Events(event).size() >= count) return frames;
      ctx.Step();
    }
    return -1;
  }
  /// Frames that `seconds` of game time may take at 1/60 s frames: its own count or one more.
  static void ExpectAbout(int frames, float seconds) {
    EXPECT_GE(frames, FramesFor(seconds) - 1);
    EXPECT_LE(frames, FramesFor(seconds) + 1);
  }
};

}  // namespace game::test

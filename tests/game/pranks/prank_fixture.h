#pragma once
// The stage loop of the stage tests plus physics and animation, and builders for prank stages:
// target points with their sensors, "PlayerCol" limbs, the two rigs, the pranked person, the chair
// and the sounds, played on a silent device whose `sound` events are collected with the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/pranks/ani_parents.h"
#include "game/pranks/chair_collider.h"
#include "game/pranks/other.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/temp_folder.h"

namespace game::test {

class PrankTest : public StageTest {
 protected:
  PrankTest() {
  }
  ~PrankTest() override { std::filesystem::remove_all(soundDir); }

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

  /// A sound object "Sound_<clip>" whose AudioSource waits to be played; its clip is a short tone.
  engine::AudioSource& Sound(engine::Template& t, const std::string& clip) {
    std::filesystem::create_directories(soundDir);
    const std::filesystem::path file = soundDir / (clip + ".wav");
    if (!std::filesystem::exists(file)) engine::WriteSineWav(file, 0.05);
    auto* source = Part(t, "Sound_" + clip).AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = std::make_shared<const engine::AudioClip>(clip, file);
    return *source;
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

  using Names = std::vector<std::string>;
  /// Names of the clips started so far, in order (`sound` events with action "play").
  Names Played() const {
    Names names;
    for (const TraceLine* line : Events("sound")) {
      const std::string& f = line->fields;
      const size_t at = f.find(R"("name":")");
      if (at == std::string::npos || f.find(R"("action":"play")") == std::string::npos) continue;
      const size_t from = at + 8;
      names.push_back(f.substr(from, f.find('"', from) - from));
    }
    return names;
  }

  /// Clips started after a StepUntilSounds call began: in frames before its event's, and in that frame.
  struct FrameSounds {
    Names before;
    Names at;
  };
  /// Steps frame by frame until the trace has `event` (at most `maxFrames`), sorting the clips
  /// started meanwhile by whether they came before the event's frame or in it.
  FrameSounds StepUntilSounds(std::string_view event, int maxFrames = 600) {
    const size_t start = Played().size();
    size_t beforeFrame = start;
    for (int frames = 0; frames < maxFrames && Events(event).empty(); ++frames) {
      beforeFrame = Played().size();
      ctx.Step();
    }
    EXPECT_FALSE(Events(event).empty()) << event << " within " << maxFrames << " frames";
    const Names all = Played();
    return {{all.begin() + std::ptrdiff_t(start), all.begin() + std::ptrdiff_t(beforeFrame)},
            {all.begin() + std::ptrdiff_t(beforeFrame), all.end()}};
  }

  std::filesystem::path soundDir =
      std::filesystem::temp_directory_path() / ("pp_prank_sounds_" + engine::TestProcessTag());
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

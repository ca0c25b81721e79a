/*
 * Holds what the pranks share: copying poses between the posed rig and the gravity rig, swapping
 * one for the other, and settling and reporting the result. AniCtrl3::Play shows the order of
 * calls: HandOverToGravityRig, then Decide, then ShowDecision and EndPrankRoutine with the value
 * Decide returned. Both rigs must keep their limb groups as children of their roots in the same
 * order, since groups are paired by index alone.
 */
#include "game/pranks/ani_parents.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"
#include "engine/physics/collider.h"
#include "framework/core/sound_manager.h"
#include "game/pranks/detail/bone_list.h"
#include "game/pranks/detail/rig_bodies.h"
#include "game/pranks/face.h"
#include "game/pranks/person_reaction.h"
#include "game/stage/camera_emphasis.h"
#include "game/stage/main_scene.h"

namespace game {

void AniParents::StartAni() {
  engine::Log::Info("prank object '{}' has the base prank only: nothing plays and no result is reported", Name());
}

void AniParents::TransferLimbs(Direction direction, bool world, const char* call) {
  engine::Transform* posed = originalRoot.Get();
  engine::Transform* gravity = gravityRoot.Get();
  if (!posed || !gravity) {
    engine::Log::Warn("{} on '{}': set both originalRoot and gravityRoot in the scene data", call, Name());
    return;
  }
  std::vector<engine::Transform*> posedBones, gravityBones;
  for (int k = 0; k < kLimbGroups; ++k) {
    // A group missing from either rig is skipped with a warning, and the loop goes on so that the
    // other limbs still get their pose.
    if (k >= posed->ChildCount() || k >= gravity->ChildCount()) {
      engine::Log::Warn("{} on '{}': both rigs need limb group {} (a child of each root)", call, Name(), k);
      continue;
    }
    detail::ActiveBones(*posed->Children()[size_t(k)], posedBones);
    detail::ActiveBones(*gravity->Children()[size_t(k)], gravityBones);
    const bool toGravity = direction == Direction::PosedToGravity;
    // The gravity group sets how many bones are asked for in both directions: 6 posed bones
    // against 5 gravity bones ask for 5.
    const size_t copied = detail::CopyPose(toGravity ? posedBones : gravityBones, toGravity ? gravityBones : posedBones,
                                           gravityBones.size(), world ? detail::PoseSpace::World : detail::PoseSpace::Local);
    // A posed group shorter than its gravity group would have no bone to give; those bones keep theirs.
    if (copied < gravityBones.size())
      engine::Log::Warn("{} on '{}': limb group {} has {} active posed bones for {} gravity bones", call, Name(), k,
                        posedBones.size(), gravityBones.size());
  }
}

void AniParents::CopyLocalPoseToGravity() { TransferLimbs(Direction::PosedToGravity, false, "CopyLocalPoseToGravity"); }

void AniParents::CopyWorldPoseToGravity() {
  engine::Transform* posed = originalRoot.Get();
  engine::Transform* gravity = gravityRoot.Get();
  if (posed && gravity) {
    // The root is placed before the limbs, because moving it afterwards would carry the limb
    // groups below it away from the world poses just copied.
    gravity->SetPosition(posed->Position());
    gravity->SetRotation(posed->Rotation());
  }
  TransferLimbs(Direction::PosedToGravity, true, "CopyWorldPoseToGravity");
}

void AniParents::ReadBackGravityPose() {
  engine::Transform* posed = originalRoot.Get();
  engine::Transform* gravity = gravityRoot.Get();
  if (posed && gravity) {
    // Even when the limbs are read back from the gravity rig, the root goes the other way: the
    // gravity root takes the posed root's local placement, and the posed root does not move.
    gravity->SetLocalPosition(posed->LocalPosition());
    gravity->SetLocalRotation(posed->LocalRotation());
  }
  TransferLimbs(Direction::GravityToPosed, false, "ReadBackGravityPose");
}

void AniParents::HandOverToGravityRig() {
  // The pose is copied before the swap, so the gravity rig already stands in it when it appears.
  // The bodies are freed last, so that they start from that pose.
  CopyWorldPoseToGravity();
  for (auto& object : originalObject)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
  if (engine::GameObject* rig = gravityMan.Get()) rig->SetActive(true);
  if (engine::Transform* gravity = gravityRoot.Get()) detail::FreeBodies(*gravity);
}

// With no SoundManager instance the mute state is not asked for and the sound plays. An unset
// source stays silent.
void AniParents::PlaySound(const engine::Ref<engine::AudioSource>& sound) {
  // The player's sound switch and the start-up silence hold for the pranks too.
  if (framework::SoundManager::Instance() && framework::SoundManager::Mute()) return;
  if (engine::AudioSource* source = sound.Get()) source->Play();
}

void AniParents::ShowDecision(bool win, engine::Vector3 focus, bool blast) {
  if (engine::GameObject* rig = gravityMan.Get())
    if (Face* face = rig->GetComponentInChildren<Face>(true)) face->SetExpression(win ? Expression::Laughing : Expression::Startled);
  if (CameraEmphasis* camera = CameraEmphasis::OfMainCamera()) camera->Push(focus, blast);
}

engine::Vector3 AniParents::PranksterAt() const {
  const engine::Transform* gravity = gravityRoot.Get();
  // Without limb groups the gravity root's own position stands in, and without a root the world
  // origin does, so callers get a usable point in either case.
  if (!gravity || gravity->ChildCount() == 0) return gravity ? gravity->Position() : engine::Vector3{};
  // The hips: the first limb group's root sits under them.
  return gravity->Children()[0]->Position() + engine::Vector3{0.0f, 0.5f, 0.0f};
}

// Accepts null, so callers can pass the result of Get() straight in and test only what comes back.
PersonReaction* AniParents::ReactionOf(const engine::Component* person) {
  return person ? person->GetComponent<PersonReaction>() : nullptr;
}

bool AniParents::Decide() {
  // Taken before the contact colliders are switched off, so that nothing this does to isClear can
  // alter the result returned. Callers should pass this value on and not read the flag again.
  const bool clear = isClear;
  engine::TraceEvent("prank_decided").Bool("clear", clear).Str("prank", Type().name).Emit();
  // The hidden posed character still moves (its swings); its contacts would count on, unseen.
  if (engine::Transform* posed = originalRoot.Get()) {
    std::vector<engine::Collider*> colliders;
    posed->Owner().GetComponentsInChildren(colliders, true);
    for (engine::Collider* c : colliders)
      if (c->Owner().CompareTag(kContactTag)) c->SetEnabled(false);
  }
  return clear;
}

engine::Sequence AniParents::EndPrankRoutine(bool isWin) {
  co_await engine::WaitSeconds{kResultDelay};
  // The lookup comes after the delay, so it finds the scene as it is when the result is due, not
  // as it was at the decision.
  engine::Runtime* runtime = Owner().Space().Owner();
  engine::GameObject* controller = runtime ? runtime->FindWithTag("MainScene") : nullptr;
  MainScene* scene = controller ? controller->GetComponent<MainScene>() : nullptr;
  if (!scene) {
    engine::Log::Warn("prank on '{}' found no object tagged \"MainScene\" with a MainScene to report to", Name());
    co_return;
  }
  if (!isWin) {
    scene->LoseGame();
    co_return;
  }
  // A game that has already ended reports no second win, so it gets no second jingle.
  const bool reported = !MainScene::endGame;
  // endGame has to be sampled before this call: if WinGame sets it, reading it afterwards would
  // make a first win look like a repeat and drop the jingle.
  scene->WinGame();
  if (reported) PlaySound(winSound);
}

}  // namespace game

#pragma once
// Base of the stage pranks. It holds the two rigs of the posed character: the posed rig that the
// knobs bend, and the gravity rig, a second skeleton of the same structure that takes over the
// pose when a prank starts. Both roots have the limb groups 0, 1 and 2 as their first children;
// bone i of a group in one rig is bone i of the same group in the other (active bones, depth first).
//
// The class-wide clear flag `isClear` (from StagePrank) is read once by each prank at its
// decision step; the result reaches MainScene kResultDelay seconds later through EndPrankRoutine.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/stage/stage_prank.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PersonReaction;

class AniParents : public StagePrank {
 public:
  /// Limb groups that the pose transfers walk: children 0, 1 and 2 of each root.
  static constexpr int kLimbGroups = 3;
  /// Tag of the posed character's contact colliders.
  static constexpr const char* kContactTag = "PlayerCol";
  /// Game seconds from a prank's decision to WinGame or LoseGame.
  static constexpr float kResultDelay = 2.0f;

  /// Scene data: root of the posed rig; default none.
  engine::Ref<engine::Transform> originalRoot;
  /// Scene data: root of the gravity rig; default none.
  engine::Ref<engine::Transform> gravityRoot;
  /// Scene data: the gravity rig's visible object, hidden in the data and shown by a prank; default none.
  engine::Ref<engine::GameObject> gravityMan;
  /// Scene data: the posed character's objects that a prank hides; default empty.
  std::vector<engine::Ref<engine::GameObject>> originalObject;
  /// Scene data: played when the prank's win is reported; default none (silent).
  engine::Ref<engine::AudioSource> winSound;

  /// The base prank plays nothing: a stage whose prank object has only this never reports a result.
  void StartAni() override;

 protected:
  /// Each gravity bone takes its posed bone's local position and rotation; the roots stay.
  virtual void CopyLocalPoseToGravity();
  /// After kResultDelay, WinGame (isWin, with winSound) or LoseGame on the MainScene of the object
  /// tagged "MainScene".
  virtual engine::Sequence EndPrankRoutine(bool isWin);
  /// The gravity root, then each gravity bone, takes the world placement of its posed counterpart.
  virtual void CopyWorldPoseToGravity();
  /// The gravity root takes the posed root's local placement; then each posed bone takes its
  /// gravity bone's local placement.
  virtual void ReadBackGravityPose();

  /// The first step shared by the pranks: the gravity rig takes the world pose, the posed
  /// character's objects are hidden, the gravity rig is shown and its bodies (kinematic while
  /// the rig waits) are handed to physics.
  void HandOverToGravityRig();
  /// Reads the clear flag for the decision (and records it in the trace as `prank_decided`),
  /// then switches off the posed character's contact colliders: the result is decided, and the
  /// hidden character's swinging limbs must not touch and release targets after it.
  bool Decide();
  /// Starts the sound's clip from the beginning; a stage without that sound stays silent.
  static void PlaySound(const engine::Ref<engine::AudioSource>& sound);

  /// The decision as the player sees it: the prankster's face (laughing at a win, caught at a
  /// loss) and the camera's push towards `focus` (world), with a shake for a blast.
  void ShowDecision(bool win, engine::Vector3 focus, bool blast);
  /// About where the prankster's head is now (world): what a catching victim turns to.
  engine::Vector3 PranksterAt() const;
  /// The reactions of the person carrying `person`, or null.
  static PersonReaction* ReactionOf(const engine::Component* person);

 private:
  enum class Direction { PosedToGravity, GravityToPosed };
  /// For each limb group, copies bone placements over the length of the gravity rig's list.
  void TransferLimbs(Direction direction, bool world, const char* call);
};

}  // namespace game

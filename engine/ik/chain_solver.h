#pragma once
// Bends the chain of bones above its object (its parent, grandparent, ...) so that the object, the
// chain's end, reaches a target, turning the chain's plane towards an optional pole. Solves in the
// frame's animation phase through the IkSystem (after Update and the sequences, before LateUpdate)
// and again whenever Solve is called. Only the bones' rotations are written, so bone lengths hold.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ik/fabrik.h"
#include "engine/math/quaternion.h"

namespace engine {

class ChainSolver final : public Component {
 public:
  Ref<Transform> target;          ///< what the end reaches for; none: the chain is left alone
  Ref<Transform> pole;            ///< optional; the chain bends towards it
  int chainLength = 2;            ///< bones above the end that turn, at least 1, default 2
  int iterations = 10;            ///< reaching passes per solve at most, default 10
  float tolerance = 0.001f;       ///< world units between end and target that count as reached, default 0.001
  float snapBackStrength = 0.0f;  ///< 0-1 share of the way back to the rest pose before each solve, default 0

  /// Solves now. False (with a warning, once) when the object has fewer than chainLength parents,
  /// false without a warning when there is no target.
  bool Solve();
  /// The outcome of the last solve (empty before the first).
  const FabrikResult& LastResult() const { return last_; }
  /// The pole transform, or null.
  Transform* PoleTransform() const { return pole.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class IkSystem;
  /// The bones from the chain's base down to the end; false when the hierarchy is too short.
  bool CollectBones();
  void CaptureRestPose();
  /// Joints, bone offsets and lengths, and the base's parent rotation, from the transforms.
  void ReadPose();

  std::vector<Transform*> bones_;  // scratch of one solve: bones_[0] is the base, back() the end
  std::vector<Vector3> joints_;
  std::vector<Vector3> offsets_;  // each bone's child offset, scaled, in the bone's rotated frame
  std::vector<float> lengths_;
  std::vector<Quaternion> rest_;  // local rotations at wake-up, base first
  Quaternion parentRotation_;     // world rotation of the base's parent, as of the joints
  // The end's world version right after this solver last wrote the pose (0 when the pose has to
  // be read again), and the chain length it wrote with.
  uint64_t writtenVersion_ = 0;
  int writtenLength_ = 0;
  FabrikResult last_;
  uint64_t system_ = 0;  // serial of the IkSystem whose list has this (it solves it every frame)
  bool warnedShort_ = false;
};

}  // namespace engine

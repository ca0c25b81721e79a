#pragma once
// What the chair and trousers pranks share: the posed character's limb targets, the push that
// throws two of them outwards at the start, and the swing that turns a target about its centre,
// one step per physics step, until it points at the wanted angle seen from `RootM`.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/pranks/ani_parents.h"

namespace game {

class SwingingPrank : public AniParents {
 public:
  /// Scene data: the posed character's reference point for the push and the swing angle; default none.
  engine::Ref<engine::Transform> RootM;
  /// Scene data: the limb targets that the prank pushes and swings, by limb index; default empty.
  std::vector<engine::Ref<engine::Transform>> bodyTarget;
  /// Scene data: per limb, the point its target swings about; default empty.
  std::vector<engine::Ref<engine::Transform>> cetnerTransform;
  /// Set when the prank starts; a second StartAni does nothing.
  bool started = false;

 protected:
  /// Targets 0 and 1 move kPushDistance away from their push origin: `RootM`, or with
  /// `fromCentres` each target's own entry of `cetnerTransform`.
  void PushLimbs(bool fromCentres);
  /// From the next physics step on, each step: turn target `index` by `speed` degrees about the
  /// Z axis through its centre, hand the limb pose to the gravity rig, and end once the angle
  /// from the target to `RootM` is within the swing window of `targetAngle` or has gone across
  /// it. A swing that has not ended after detail::SwingStepLimit steps (its geometry never
  /// points the target that way) stops with one warning. `logAngle` writes each step's angle to
  /// the debug log.
  engine::Sequence SwingLimb(int index, float targetAngle, float speed, bool logAngle);

 private:
  engine::Transform* Limb(const std::vector<engine::Ref<engine::Transform>>& list, int index, const char* field) const;
};

}  // namespace game

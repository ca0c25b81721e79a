#pragma once
// The chair prank: the posed character's limbs are thrown out and swing; on a win the pranked
// person turns into a ragdoll and the chair is blasted away carrying a prop with it.
#include "engine/core/ref.h"
#include "game/pranks/swinging_prank.h"

namespace game {

class Chair;
class Other;

class AniCtrl final : public SwingingPrank {
 public:
  /// Game seconds from the prank button to the decision.
  static constexpr float kDecisionDelay = 1.5f;

  /// Scene data: the chair prop; default none.
  engine::Ref<Chair> chair;
  /// Scene data: the pranked person; default none.
  engine::Ref<Other> other;
  /// Scene data: a prop that rides away on the chair when the prank wins; default none.
  engine::Ref<engine::Transform> lagDollBook;
  /// Scene data: played with the chair blast; default none (silent).
  engine::Ref<engine::AudioSource> blastSound;

  void StartAni() override;
  /// One limb's swing (index 0 ... 3); limb 2 writes its angle to the debug log each step.
  engine::Sequence RotateLimbRoutine(int index, float targetAngle, float speed);

 protected:
  std::span<const Swing> Swings() const override;

 private:
  engine::Sequence Play();
};

}  // namespace game

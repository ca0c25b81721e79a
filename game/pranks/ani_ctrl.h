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
  /// Scene data: the chair prop; default none.
  engine::Ref<Chair> chair;
  /// Scene data: the pranked person; default none.
  engine::Ref<Other> other;
  /// Scene data: a prop that rides away on the chair when the prank wins; default none.
  engine::Ref<engine::Transform> lagDollBook;
  /// Scene data: played with the chair blast; default none (silent).
  engine::Ref<engine::AudioSource> blastSound;

 protected:
  std::span<const Swing> Swings() const override;
  bool PushesFromCentres() const override { return false; }
  /// The pranked person falls as a ragdoll, toppling over away from the prankster, the chair is
  /// blasted away and carries the book off.
  void PlayWin() override;
  /// The chair stays; the sitter turns round and catches the prankster.
  void PlayLoss() override;
  engine::Vector3 Focus() const override;
  bool Blasts() const override { return true; }
};

}  // namespace game

#pragma once
// The gas prank: the idle gas gives way to a gas burst; on a win the pranked person turns into a
// ragdoll. No limb moves. The gas comes out of the can where the can is: a burst at the sleeper's
// nose when the can is in the glow there (the sleeper wakes coughing), a fizzle in the
// prankster's hand when it is not (the sleeper wakes and catches him).
#include "engine/core/ref.h"
#include "game/pranks/ani_parents.h"

namespace game {

class Other;

class AniCtrl3 final : public AniParents {
 public:
  /// Game seconds from the prank button to the gas burst, and from the burst to the decision.
  static constexpr float kBurstDelay = 1.5f;
  static constexpr float kDecisionDelay = 0.5f;

  /// Scene data: the idle gas, shown when the component is created and hidden by the prank; default none.
  engine::Ref<engine::GameObject> normalGas;
  /// Scene data: the gas burst, hidden when the component is created; default none.
  engine::Ref<engine::GameObject> prankGas;
  /// Scene data: the gas fizzling at the can, shown instead of the burst when the can is not at
  /// the nose; hidden when the component is created; default none (the burst shows either way).
  engine::Ref<engine::GameObject> fizzleGas;
  /// Scene data: the pranked person; default none.
  engine::Ref<Other> other;
  /// Scene data: played with the gas burst, in either ending; default none (silent).
  engine::Ref<engine::AudioSource> gasSound;
  /// Set when the prank starts; a second StartAni does nothing.
  bool started = false;

  void StartAni() override;
  void Awake() override;

 private:
  engine::Sequence Play();
};

}  // namespace game

#pragma once
// The contact sensor on a gas volume (a trigger collider): while play runs, every physics step in
// which a target point (its own collider, tagged "TargetPoint") is inside sets the clear flag and
// turns its marker green; a target leaving clears both. It keeps no count on the play screen (its
// trace lines count the targets inside). Every target point counts here, so the stage trace gives
// each the volume's centre as its goal.
#include <vector>

#include "engine/core/ref.h"
#include "game/stage/goal_zone.h"

namespace game {

class PlayScreen;

class FartCollider final : public GoalZone {
 public:
  /// Found when the component is created: MainScene's mainUI's playScreen.
  engine::Ref<PlayScreen> playScreen;

  /// Every object tagged "TargetPoint" counts once inside.
  bool Counts(const engine::Transform& target) const override;

  void Awake() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// Targets now inside, so the trace tells each arrival once although the flag is set every step.
  std::vector<engine::Ref<engine::Transform>> inside_;
};

}  // namespace game

#pragma once
// The contact sensor on a gas volume (a trigger collider): while play runs, every physics step in
// which a target point (its own collider, tagged "TargetPoint") is inside sets the clear flag and
// turns its marker green; a target leaving clears both. It keeps no count.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class PlayScreen;

class FartCollider final : public engine::Component {
 public:
  /// Found when the component is created: MainScene's mainUI's playScreen.
  engine::Ref<PlayScreen> playScreen;

  void Awake() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// Targets now inside, so the trace tells each arrival once although the flag is set every step.
  std::vector<engine::Ref<engine::Transform>> inside_;
};

}  // namespace game

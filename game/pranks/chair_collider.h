#pragma once
// The contact sensor on a target point (an object tagged "TargetPoint" with a trigger collider):
// the posed character's contact colliders (tagged "PlayerCol") touching it count it as touched on
// the play screen, turn its marker green and, once every target is touched, set the clear flag.
// When the last of them leaves, the count goes down, the marker turns red and the flag clears.
// It reacts whether or not play has started.
//
// The sensor counts its target once however many limbs touch it, so two limbs in one target
// never stand in for another target, and the marker stays green while any limb is inside.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class PlayScreen;

class ChairCollider final : public engine::Component {
 public:
  /// Found when the component is created: MainScene's mainUI's playScreen.
  engine::Ref<PlayScreen> playScreen;

  /// "PlayerCol" colliders inside now.
  int ContactCount() const { return static_cast<int>(contacts_.size()); }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  std::vector<engine::Ref<engine::Collider>> contacts_;
};

}  // namespace game

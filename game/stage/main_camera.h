#pragma once
// The main camera's part in the stage loop: it carries the effect shown when a stage is won.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class MainCamera final : public engine::Component {
 public:
  /// Scene data: the victory effect, hidden in the data; default none.
  engine::Ref<engine::GameObject> victoryEffect;

  /// Sets the effect's active state (a warning when there is none). Showing it plays its
  /// particle systems again when it has been shown before (their play-on-awake fires only once).
  void VictoryEffectSetAcitve(bool active);

 private:
  bool shownBefore_ = false;
};

}  // namespace game

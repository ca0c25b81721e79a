#pragma once
// The main camera's part in the stage loop: it carries the effect shown when a stage is won.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class MainCamera final : public engine::Component {
 public:
  /// Scene data: the victory effect, hidden in the data; default none.
  engine::Ref<engine::GameObject> victoryEffect;

  /// Sets the effect's active state (a warning when there is none).
  void VictoryEffectSetAcitve(bool active);
};

}  // namespace game

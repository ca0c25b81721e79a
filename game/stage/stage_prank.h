#pragma once
// The prank object of a stage (tagged "Ani"): the play screen starts it, and it later reports the
// stage as won or lost to MainScene. Prank families derive from it.
#include "engine/core/component.h"
#include "engine/core/run_static.h"

namespace game {

class StagePrank : public engine::Component {
 public:
  /// The class-wide clear flag: true while every target is touched; cleared by every stage load.
  static inline engine::RunStatic<bool> isClear{false};

  /// Starts the prank; its first steps run inside this call.
  virtual void StartAni() = 0;
};

}  // namespace game

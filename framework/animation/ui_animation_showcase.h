#pragma once
// Drives a demo scene of the UI animations: plays its looping entries forward and back, counts
// its counter up once, and pauses and resumes game time from a button, so that real-time and
// game-time animations can be told apart on screen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace framework {

class UIAnimation;
class UINumberAnimation;

class UIAnimationShowcase final : public engine::Component {
 public:
  /// Scene data: played forward, then back, without end; empty entries are skipped; default none.
  std::vector<engine::Ref<UIAnimation>> loops;
  /// Scene data: counts from 0 to `countTo` when the scene starts; default none.
  engine::Ref<UINumberAnimation> counter;
  /// Scene data: where the counter ends; default 1000.
  int countTo = 1000;

  /// Flips the game manager's global pause (time scale 0): game-time animations hold, real-time
  /// ones go on.
  void TogglePause();

  void Start() override;
};

}  // namespace framework

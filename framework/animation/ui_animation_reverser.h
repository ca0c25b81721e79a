#pragma once
// Plays a set of UI animations backwards, or stops and resets them, with one call (a panel that
// slides and fades out the way it came in).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace framework {

class UIAnimation;

class UIAnimationReverser final : public engine::Component {
 public:
  /// Scene data: the animations; empty entries are skipped; default none.
  std::vector<engine::Ref<UIAnimation>> animations;

  /// Each entry, in order: StartAnimation(reverse, not from the current state, no end action).
  void StartAnimation();
  /// Each entry's element is deactivated and activated again at once: its sequence stops, and
  /// one that animates when enabled starts forward again.
  void StopAnimation();
};

}  // namespace framework

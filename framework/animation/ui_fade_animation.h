#pragma once
// Fades its element's group opacity between 0 and a visible value, once, a number of times, or
// back and forth without end.
#include "engine/core/ref.h"
#include "framework/animation/ui_animation.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

class UIFadeAnimation final : public UIAnimation {
 public:
  /// Scene data: the opacity at the visible end, 0..1; default 1.
  float fadeOutValue = 1.0f;
  /// Scene data: fade from 0 to `fadeOutValue` (else from `fadeOutValue` to 0); default false.
  bool startFromTransparent = false;
  /// Scene data: arrivals at the end opacity before the fade ends; 0 (the default) never ends.
  int repeatNum = 0;
  /// The element's opacity group, taken when the component is created (its opacity set to 1).
  engine::Ref<engine::CanvasGroup> canvasGroup;

  /// Reverse swaps the two ends. The fade steps by game time whatever `useRealTime` says (the
  /// delay follows `useRealTime`). With `animTime` 0 or less it shows the end opacity at once and ends.
  engine::Sequence AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;
  /// Always false.
  bool CheckInitState() const override { return false; }

  void Awake() override;
};

}  // namespace framework

#pragma once
// Switches its element's group opacity between 0 and 1 at a fixed interval, without end.
#include "engine/core/ref.h"
#include "framework/animation/ui_animation.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

class UIBlinkAnimation final : public UIAnimation {
 public:
  /// Scene data: seconds between two toggles (real time when `useRealTime`, else game time);
  /// default 0, which toggles every frame.
  float intervalTime = 0.0f;
  /// Scene data: the first shown opacity is 0 (else 1); default true.
  bool startFromTransparent = true;
  /// The element's opacity group, taken when the component is created (its opacity set to 1).
  engine::Ref<engine::CanvasGroup> canvasGroup;

  /// Reverse and the end action are ignored: a blink never ends by itself.
  engine::Sequence AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;
  /// Always false.
  bool CheckInitState() const override { return false; }

  void Awake() override;
};

}  // namespace framework

#pragma once
// Scales its element by a change along an easing curve; a reverse retraces the forward motion.
#include <memory>

#include "engine/math/vector3.h"
#include "framework/animation/ui_animation.h"

namespace engine {
class AnimationCurve;
}

namespace framework {

/// The six settings of a scale animation, in this order, to copy one animation's feel to another.
struct UIScaleAnimationInfo {
  bool useRealTime = true;
  float delayTime = 0.0f;
  float animTime = 0.0f;
  bool scaleToInitScale = false;
  engine::Vector3 deltaScale;
  std::shared_ptr<const engine::AnimationCurve> animCurve;  ///< shared, not copied
};

class UIScaleAnimation final : public UIAnimation {
 public:
  /// Scene data: the pass ends at the scale the element had when created (else starts there); default false.
  bool scaleToInitScale = false;
  /// Scene data: the change of local scale over a pass; default (0, 0, 0).
  engine::Vector3 deltaScale;
  /// Scene data: easing over the pass; none or no keys is linear.
  std::shared_ptr<const engine::AnimationCurve> animCurve;
  /// The local scale when the component was created.
  engine::Vector3 initScale{1.0f, 1.0f, 1.0f};

  UIScaleAnimationInfo GetInfo() const;
  void SetInfo(const UIScaleAnimationInfo& info);

  /// Reverse swaps the ends and mirrors the curve. With a delay the element shows at
  /// `initScale` when the delay ends (and, with `hideUntilDelay`, at scale 0 before, forward only).
  engine::Sequence AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;
  /// The local scale equals `initScale`.
  bool CheckInitState() const override;

  void Awake() override;
};

}  // namespace framework

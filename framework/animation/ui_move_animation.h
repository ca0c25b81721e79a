#pragma once
// Slides its element's anchored position by a distance along an easing curve; a second start
// mode drives the two axes by two curves (an arc, a bounce).
#include <memory>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/animation/ui_animation.h"

namespace engine {
class AnimationCurve;
}

namespace framework {

class UIMoveAnimation final : public UIAnimation {
 public:
  /// Scene data: the slide ends at the position the element had when created (else starts there); default false.
  bool moveToInitPos = false;
  /// Scene data: the distance moved, canvas units; default (0, 0).
  engine::Vector2 deltaPos;
  /// Scene data: easing over the pass (fraction of time to fraction of distance); none or no keys is linear.
  std::shared_ptr<const engine::AnimationCurve> animCurve;
  /// The anchored position when the component was created, canvas units.
  engine::Vector2 InitPos;
  /// The local scale when the component was created.
  engine::Vector3 InitScale{1.0f, 1.0f, 1.0f};

  /// Anchored position ← InitPos, local scale ← InitScale.
  void Init();
  /// `deltaPos.x` becomes |x| towards the right, −|x| otherwise; y stays.
  void SetMoveDirection(bool moveToRight);
  /// As StartAnimation, with `animCurve` on one axis and `axisCurve` on the other (on x when
  /// `xAxis`); the element stays where it is during the delay and shows at InitScale after it.
  void StartAnimationWithAdditionalCurve(bool xAxis, std::shared_ptr<const engine::AnimationCurve> axisCurve,
                                         std::function<void()> endAction = {});

  /// Reverse swaps the ends (the curve still plays forwards). A start from the current state
  /// slides from there by the same distance and then jumps to the computed end. With
  /// `hideUntilDelay` a forward start holds the element at scale 0 through the delay and leaves it
  /// so (Init() or a scale animation gives the scale back).
  engine::Sequence AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;
  /// The anchored position equals InitPos.
  bool CheckInitState() const override;

  void Awake() override;

 private:
  engine::Sequence TwoCurveRoutine(bool xAxis, std::shared_ptr<const engine::AnimationCurve> axisCurve,
                                   std::function<void()> endAction);
  engine::Vector2 AnchoredPosition() const;
  /// The two ends of a forward pass.
  engine::Vector2 ForwardStart() const { return moveToInitPos ? InitPos - deltaPos : InitPos; }
};

}  // namespace framework

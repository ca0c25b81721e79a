/*
 * Scales between two sizes derived from InitScale and DeltaScale, one step per frame, and sets the
 * exact target at the end.
 */
#include "framework/animation/simple_scale_animation.h"

#include <utility>

#include "framework/animation/animation_timing.h"

namespace framework {

engine::Sequence SimpleScaleAnimation::AnimateRoutine(bool reverse, std::function<void()> endAction) {
  engine::Vector3 delta = DeltaScale;
  engine::Vector3 from = ScaleToInitScale ? InitScale() - DeltaScale : InitScale();
  engine::Vector3 to = from + DeltaScale;
  if (reverse) {
    std::swap(from, to);
    delta = -delta;
  }
  if (DelayTime != 0.0f) {
    if (!reverse && HideUntilDelay) SetScale(engine::Vector3::Zero());
    co_await AnimationDelay{DelayTime, UseRealTime};
    SetScale(from);
  }
  for (float t = 0.0f; t < AnimTime; t += Step()) {
    const bool linear = !AnimCurve || AnimCurve->Empty();
    // Reverse mirrors the curve: if the forward run has covered 0.8 of the change at a quarter of
    // the time, the reversed run has undone 1 - 0.8 = 0.2 at three quarters, which is the same
    // scale.
    const float k = linear    ? t / AnimTime
                    : reverse ? 1.0f - AnimCurve->Evaluate((AnimTime - t) / AnimTime)
                              : AnimCurve->Evaluate(t / AnimTime);
    SetScale(from + delta * k);
    co_await engine::NextFrame{};
  }
  SetScale(to);
  FinishOrTurnBack(reverse, endAction);
}

}  // namespace framework

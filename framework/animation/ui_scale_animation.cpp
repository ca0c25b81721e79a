/*
 * Waits out the delay, works out both ends from the scale recorded in Awake and `deltaScale`, then
 * steps between them and writes the exact end. The settings can be copied out and in as one value,
 * which lets one animation take over another's.
 */
#include "framework/animation/ui_scale_animation.h"

#include <utility>

#include "engine/ui/animation_curve.h"

namespace framework {

namespace {
constexpr float kSameScale = 1e-10f;  // squared
}

void UIScaleAnimation::Awake() { initScale = GetTransform().LocalScale(); }

bool UIScaleAnimation::CheckInitState() const {
  return (GetTransform().LocalScale() - initScale).SqrMagnitude() < kSameScale;
}

UIScaleAnimationInfo UIScaleAnimation::GetInfo() const {
  return {useRealTime, delayTime, animTime, scaleToInitScale, deltaScale, animCurve};
}

// A pass already past its delay keeps its ends and curve, but reads `animTime` and `useRealTime`
// at each step, so new values for those act at once.
void UIScaleAnimation::SetInfo(const UIScaleAnimationInfo& info) {
  useRealTime = info.useRealTime;
  delayTime = info.delayTime;
  animTime = info.animTime;
  scaleToInitScale = info.scaleToInitScale;
  deltaScale = info.deltaScale;
  animCurve = info.animCurve;
}

engine::Sequence UIScaleAnimation::AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) {
  engine::Transform& rect = GetTransform();
  if (delayTime != 0.0f) {
    if (!reverse && hideUntilDelay) rect.SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await Delay();
    rect.SetLocalScale(initScale);
  }
  engine::Vector3 delta = deltaScale;
  // With an initial scale of 1 and a delta of 0.2, `scaleToInitScale` grows the element from 0.8
  // to 1; otherwise it goes from 1 to 1.2.
  engine::Vector3 from = scaleToInitScale ? initScale - deltaScale : initScale;
  engine::Vector3 to = from + deltaScale;
  if (reverse) {
    std::swap(from, to);
    delta = -deltaScale;
  }
  if (fromCurState) from = rect.LocalScale();
  // Held for the whole pass: SetInfo may swap the member's curve meanwhile.
  const std::shared_ptr<const engine::AnimationCurve> curve = animCurve && !animCurve->Empty() ? animCurve : nullptr;
  for (float t = 0.0f; t < animTime; t += FrameStep()) {
    float f = t / animTime;
    // Reverse retraces the forward curve in time. If the curve gives 0.9 at 0.75, a quarter into a
    // reverse pass f is 0.1: from 1 with delta -0.2 that is 0.98, the forward scale at 0.75.
    if (curve) f = reverse ? 1.0f - curve->Evaluate((animTime - t) / animTime) : curve->Evaluate(f);
    rect.SetLocalScale(from + delta * f);
    co_await engine::NextFrame{};
  }
  rect.SetLocalScale(to);
  animating = false;
  if (endAction) endAction();
}

}  // namespace framework

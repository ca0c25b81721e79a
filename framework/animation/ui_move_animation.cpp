/*
 * Each start computes the two ends from the position recorded in Awake and from `deltaPos`, then
 * writes an eased position every frame and finally the exact end. The plain and the two-curve
 * sequence both go through StartRoutine, so starting one replaces the other. Both clear
 * `animating` and then call the end action.
 */
#include "framework/animation/ui_move_animation.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/rect_transform.h"

namespace framework {

namespace {
constexpr float kSamePosition = 1e-10f;  // squared canvas units
}

void UIMoveAnimation::Awake() {
  if (!GetTransform().HasRect())
    engine::Log::Warn("UIMoveAnimation on '{}' has no layout rect: it moves an anchored position, so give the object a rect",
                      Name());
  InitPos = AnchoredPosition();
  InitScale = GetTransform().LocalScale();
}

engine::Vector2 UIMoveAnimation::AnchoredPosition() const {
  const engine::RectTransformData* rect = GetTransform().RectData();
  return rect ? rect->anchoredPosition : engine::Vector2{};
}

// Does not stop a running slide, whose next step would overwrite the position; stop the animation
// first.
void UIMoveAnimation::Init() {
  GetTransform().SetAnchoredPosition(InitPos);
  GetTransform().SetLocalScale(InitScale);
}

void UIMoveAnimation::SetMoveDirection(bool moveToRight) {
  deltaPos.x = moveToRight ? std::fabs(deltaPos.x) : -std::fabs(deltaPos.x);
}

bool UIMoveAnimation::CheckInitState() const { return (AnchoredPosition() - InitPos).SqrMagnitude() < kSamePosition; }

engine::Sequence UIMoveAnimation::AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) {
  engine::Transform& rect = GetTransform();
  // With InitPos.x 100 and deltaPos.x 50, a forward pass runs from 50 to 100 when `moveToInitPos`
  // is set, else from 100 to 150; reverse runs the same stretch backwards with a negated delta.
  engine::Vector2 from = ForwardStart();
  engine::Vector2 to = from + deltaPos;
  engine::Vector2 delta = deltaPos;
  if (reverse) {
    std::swap(from, to);
    delta = -deltaPos;
  }
  if (fromCurState) from = AnchoredPosition();
  rect.SetAnchoredPosition(from);
  if (delayTime != 0.0f) {
    if (!reverse && hideUntilDelay) rect.SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await Delay();
  }
  for (float t = 0.0f; t < animTime; t += FrameStep()) {
    rect.SetAnchoredPosition(from + delta * EaseFraction(animCurve, t / animTime));
    co_await engine::NextFrame{};
  }
  // The loop ends before the fraction reaches 1, so this write lands the element on its end. With
  // `animTime` 0 the loop is skipped, nothing is divided by zero, and this is the whole move.
  rect.SetAnchoredPosition(to);
  // Cleared before the end action, so that an action starting the next pass leaves it set.
  animating = false;
  if (endAction) endAction();
}

void UIMoveAnimation::StartAnimationWithAdditionalCurve(bool xAxis, std::shared_ptr<const engine::AnimationCurve> axisCurve,
                                                        std::function<void()> endAction) {
  StartRoutine(TwoCurveRoutine(xAxis, std::move(axisCurve), std::move(endAction)));
}

engine::Sequence UIMoveAnimation::TwoCurveRoutine(bool xAxis, std::shared_ptr<const engine::AnimationCurve> axisCurve,
                                                  std::function<void()> endAction) {
  engine::Transform& rect = GetTransform();
  if (delayTime != 0.0f) {
    co_await Delay();
    // Brings back an element that an earlier pass with `hideUntilDelay` left at scale 0.
    rect.SetLocalScale(InitScale);
  }
  // Read after the delay, so a change to `deltaPos` during the wait still takes effect;
  // AnimateRoutine reads it before its wait.
  const engine::Vector2 delta = deltaPos;
  const engine::Vector2 from = ForwardStart();
  for (float t = 0.0f; t < animTime; t += FrameStep()) {
    const float c = EaseFraction(animCurve, t / animTime);
    const float d = EaseFraction(axisCurve, t / animTime);
    // With `xAxis`, delta (100, 40), c 0.5 and d 0.8, the offset from the start is (80, 20).
    rect.SetAnchoredPosition(xAxis ? engine::Vector2{from.x + delta.x * d, from.y + delta.y * c}
                                   : engine::Vector2{from.x + delta.x * c, from.y + delta.y * d});
    co_await engine::NextFrame{};
  }
  rect.SetAnchoredPosition(from + delta);
  animating = false;
  if (endAction) endAction();
}

}  // namespace framework

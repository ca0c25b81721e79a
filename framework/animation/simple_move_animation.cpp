/*
 * Slides between two points worked out before the first step. The routine places the object at the
 * start, waits out any delay there, then moves it once per frame.
 */
#include "framework/animation/simple_move_animation.h"

#include <utility>

#include "framework/animation/animation_timing.h"

namespace framework {

void SimpleMoveAnimation::Init(engine::Vector3 initPos, engine::Vector3 deltaPos) {
  SetInitPos({initPos.x, initPos.y});
  DeltaPos = {deltaPos.x, deltaPos.y};
}

void SimpleMoveAnimation::Init() { PlaceAt(InitPos()); }

engine::Sequence SimpleMoveAnimation::AnimateRoutine(bool reverse, std::function<void()> endAction) {
  // With InitPos x 100, DeltaPos x 30 and MoveToInitPos, a forward run goes from 70 to 100 and a
  // reversed one from 100 to 70.
  engine::Vector2 from = MoveToInitPos ? InitPos() - DeltaPos : InitPos();
  toPos_ = from + DeltaPos;
  curDeltaPos_ = DeltaPos;
  if (reverse) {
    std::swap(from, toPos_);
    curDeltaPos_ = -curDeltaPos_;
  }
  PlaceAt(from);
  if (DelayTime != 0.0f) {
    // The move does not bring the scale back after the delay: a scale animation beside it does.
    if (!reverse && HideUntilDelay) SetScale(engine::Vector3::Zero());
    co_await AnimationDelay{DelayTime, UseRealTime};
  }
  for (float t = 0.0f; t < AnimTime; t += Step()) {
    PlaceAt(from + curDeltaPos_ * EaseFraction(AnimCurve, t / AnimTime));
    co_await engine::NextFrame{};
  }
  // The loop stops short of fraction 1, so the end is set here; with AnimTime 0 this is the whole
  // move.
  PlaceAt(toPos_);
  FinishOrTurnBack(reverse, endAction);
}

}  // namespace framework

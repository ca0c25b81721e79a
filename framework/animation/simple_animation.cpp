/*
 * Keeps one animation routine going at a time for the world animations. Awake records the position
 * and scale that runs are measured from; StartAnimation then builds the subclass's AnimateRoutine,
 * and Run swaps it in for the current one. That routine changes the object through PlaceAt or
 * SetScale, advances by Step and closes with Finish or FinishOrTurnBack.
 */
#include "framework/animation/simple_animation.h"

#include "engine/core/transform.h"
#include "framework/animation/animation_timing.h"
#include "framework/core/component_extensions.h"

namespace framework {

void SimpleAnimation::Awake() {
  trans = &GetTransform();
  rectTrans = GetTransform().HasRect() ? &GetTransform() : nullptr;
  initPos_ = CurrentPos();
  initScale_ = GetTransform().LocalScale();
}

void SimpleAnimation::OnEnable() {
  if (AnimateWhenEnabled) StartAnimation(false);
}

void SimpleAnimation::StartAnimation(bool reverse, std::function<void()> endAction) {
  if (!Owner().ActiveInHierarchy()) return;
  Run(AnimateRoutine(reverse, std::move(endAction)));
}

void SimpleAnimation::Run(engine::Sequence routine) {
  // Set before the restart, because a run with no delay and no length reaches Finish inside it and
  // must leave the flag false.
  animating_ = true;
  ComponentExtensions::RestartRoutine(*this, animateRoutine, std::move(routine));
}

engine::Vector2 SimpleAnimation::CurrentPos() const {
  const engine::Transform& t = GetTransform();
  if (const engine::RectTransformData* rect = t.RectData()) return rect->anchoredPosition;
  const engine::Vector3 p = t.LocalPosition();
  return {p.x, p.y};
}

void SimpleAnimation::PlaceAt(engine::Vector2 p) {
  engine::Transform& t = GetTransform();
  if (t.HasRect()) {
    t.SetAnchoredPosition(p);
    return;
  }
  t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
}

void SimpleAnimation::SetScale(engine::Vector3 s) { GetTransform().SetLocalScale(s); }

float SimpleAnimation::Step() const { return AnimationStep(UseRealTime); }

void SimpleAnimation::Finish(const std::function<void()>& endAction) {
  if (endAction) endAction();
  animating_ = false;
}

// endAction is handed on to the next run, so with PingPong it is called after each completed leg.
void SimpleAnimation::FinishOrTurnBack(bool reverse, const std::function<void()>& endAction) {
  Finish(endAction);
  // A run that neither waits nor lasts ends inside its own start: turning back then would recurse
  // without end.
  if (PingPong && (AnimTime > 0.0f || DelayTime != 0.0f)) StartAnimation(!reverse, endAction);
}

}  // namespace framework

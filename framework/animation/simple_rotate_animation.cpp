/*
 * Runs a spin or a turn through one coroutine, Routine. The base StartAnimation reaches it through
 * AnimateRoutine and spins; the overload with end angles calls it with turn set. Both go through
 * Run, so starting one replaces the other.
 */
#include "framework/animation/simple_rotate_animation.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/animation/animation_timing.h"

namespace framework {

namespace {

// Kept in [0, 360): an endless spin summed without wrapping loses its step to float rounding
// (a 90 degree-per-second spin is 1% off after 23 minutes and stops after two days).
engine::Vector3 Wrapped(engine::Vector3 angles) {
  return {engine::Mathf::Repeat(angles.x, 360.0f), engine::Mathf::Repeat(angles.y, 360.0f),
          engine::Mathf::Repeat(angles.z, 360.0f)};
}

}  // namespace

void SimpleRotateAnimation::Awake() {
  SimpleAnimation::Awake();
  initAngles = GetTransform().LocalEulerAngles();
}

void SimpleRotateAnimation::Init(engine::Vector3 startAngles, engine::Vector3 rotateSpeeds) {
  initAngles = startAngles;
  RotateSpeeds = rotateSpeeds;
}

void SimpleRotateAnimation::StartAnimation(engine::Vector3 endAngles, std::function<void()> endAction) {
  // This overload bypasses the base StartAnimation and so needs its own check for an inactive
  // object.
  if (!Owner().ActiveInHierarchy()) return;
  Run(Routine(true, endAngles, std::move(endAction)));
}

engine::Sequence SimpleRotateAnimation::AnimateRoutine(bool, std::function<void()> endAction) {
  return Routine(false, {}, std::move(endAction));
}

engine::Sequence SimpleRotateAnimation::Routine(bool turn, engine::Vector3 endAngles, std::function<void()> endAction) {
  engine::Transform& t = GetTransform();
  if (DelayTime != 0.0f) {
    const engine::Vector3 shown = t.LocalScale();
    if (HideUntilDelay) t.SetLocalScale(engine::Vector3::Zero());
    co_await AnimationDelay{DelayTime, UseRealTime};
    t.SetLocalScale(shown);
  }
  if (turn) {
    const engine::Vector3 start = initAngles;
    for (float elapsed = 0.0f; elapsed < AnimTime; elapsed += Step()) {
      // From 350 to 10 degrees the halfway angle is 180: the object turns back by 340, not forward
      // by 20.
      t.SetLocalEulerAngles(start + (endAngles - start) * (elapsed / AnimTime));
      co_await engine::NextFrame{};
    }
    t.SetLocalEulerAngles(endAngles);
  } else {
    engine::Vector3 angles = Wrapped(initAngles);
    // With AnimTime 0 the condition always holds, so a spin does not reach Finish or call
    // endAction.
    for (float elapsed = 0.0f; AnimTime == 0.0f || elapsed < AnimTime; elapsed += Step()) {
      // The step is added before the angles are set, so the first frame is already past
      // initAngles. At 90 degrees per second and a step of 0.02 seconds, 359 becomes 360.8 and
      // wraps to 0.8.
      angles = Wrapped(angles + RotateSpeeds * Step());
      t.SetLocalEulerAngles(angles);
      co_await engine::NextFrame{};
    }
  }
  Finish(endAction);
}

}  // namespace framework

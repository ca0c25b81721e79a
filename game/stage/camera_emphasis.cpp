/*
 * Moves the camera along a timed push towards a focus point and back, with an optional shake on
 * top. Push sets the clock to zero, and LateUpdate computes each position afresh from the stored
 * resting place, so no error builds up over the frames.
 */
#include "game/stage/camera_emphasis.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

namespace {
float Smooth(float x) {
  x = engine::Mathf::Clamp01(x);
  return x * x * (3.0f - 2.0f * x);
}
}  // namespace

CameraEmphasis* CameraEmphasis::OfMainCamera() {
  engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->GetComponent<CameraEmphasis>() : nullptr;
}

void CameraEmphasis::Push(engine::Vector3 focus, bool shake) {
  // During a running push the camera stands displaced, so its position must not replace the stored
  // resting place.
  if (!active_) rest_ = GetTransform().Position();
  focus_ = focus;
  shake_ = shake;
  time_ = 0.0f;
  active_ = true;
}

void CameraEmphasis::LateUpdate() {
  if (!active_) return;
  time_ += engine::Time::DeltaTime();
  const float total = pushIn + pushHold + pushOut;
  if (time_ >= total) {
    GetTransform().SetPosition(rest_);
    active_ = false;
    return;
  }
  const float in = pushIn > 0.0f ? Smooth(time_ / pushIn) : 1.0f;
  const float out = pushOut > 0.0f ? Smooth((time_ - pushIn - pushHold) / pushOut) : 1.0f;
  // With the default times, at 0.5 s in is 1 and out is 0, which gives 0.2 of the way; at 1.2 s
  // out is Smooth(0.5) = 0.5, which gives 0.1.
  engine::Vector3 at = rest_ + (focus_ - rest_) * (pushShare * in * (1.0f - out));
  if (shake_ && time_ < shakeSeconds) {
    // A decaying wobble, the same in every run.
    const float fade = 1.0f - time_ / shakeSeconds;
    const float a = shakeAmplitude * fade * fade;
    at += engine::Vector3{std::sin(time_ * 71.0f), std::sin(time_ * 53.0f + 1.3f), 0.0f} * a;
  }
  GetTransform().SetPosition(at);
}

}  // namespace game

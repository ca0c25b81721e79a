/*
 * Widens the camera's vertical field of view on screens narrower than the design shape, and
 * switches the victory effect. Awake stores the camera and its original angle, Frame works the new
 * angle out from that, and Update calls Frame when the screen's pixel size differs from the one
 * last framed.
 */
#include "game/stage/main_camera.h"

#include <cmath>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"

namespace game {

float MainCamera::FitFieldOfView(float designFov, float designAspect, float aspect) {
  // The negated tests also let a NaN aspect keep the design angle.
  if (!(aspect > 0.0f) || !(designAspect > 0.0f) || aspect >= designAspect) return designFov;
  // Keeps the framed width: for 60 degrees at 0.5625 on a screen of 0.45, tan 30 (0.577) times
  // 1.25 is 0.722, which gives about 71.6 degrees.
  const float halfTan = std::tan(designFov * 0.5f * engine::Mathf::Deg2Rad) * designAspect / aspect;
  return 2.0f * std::atan(halfTan) * engine::Mathf::Rad2Deg;
}

void MainCamera::Awake() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Warn("MainCamera on '{}' has no Camera beside it: the stages are framed for one screen shape only",
                      Name());
    return;
  }
  camera_ = camera;
  // Every later fit starts from this value; fitting the already widened angle would widen it again
  // at each resize.
  designFieldOfView_ = camera->fieldOfView;
  Frame();
}

void MainCamera::Update() {
  if (framedFor_ != engine::Vector2(float(engine::Screen::Width()), float(engine::Screen::Height()))) Frame();
}

void MainCamera::Frame() {
  engine::Camera* camera = camera_.Get();
  if (!camera) return;
  framedFor_ = {float(engine::Screen::Width()), float(engine::Screen::Height())};
  camera->fieldOfView = FitFieldOfView(designFieldOfView_, designAspect, camera->Aspect());
}

void MainCamera::VictoryEffectSetAcitve(bool active) {
  engine::GameObject* effect = victoryEffect.Get();
  if (!effect) {
    engine::Log::Warn("MainCamera on '{}' has no victoryEffect: set it in the scene data", Name());
    return;
  }
  effect->SetActive(active);
  if (!active) return;
  if (shownBefore_) {
    std::vector<engine::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) system->Play();
  }
  shownBefore_ = true;
}

}  // namespace game

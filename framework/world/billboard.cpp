#include "framework/world/billboard.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"

namespace framework {

engine::Transform* Billboard::MainCamera() {
  if (engine::Transform* cam = mainCamera->Get()) return cam;
  // The camera of a previous stage or run is gone: take whichever is main now.
  engine::Camera* main = engine::Camera::Main();
  mainCamera = main ? &main->GetTransform() : nullptr;
  return mainCamera->Get();
}

void Billboard::Awake() {
  trans = &GetTransform();
  MainCamera();
}

void Billboard::LateUpdate() {
  const engine::Transform* cam = MainCamera();
  if (!cam) return;
  engine::Transform& t = GetTransform();
  t.LookAt(t.Position() + cam->Forward(), cam->Up());
}

}  // namespace framework

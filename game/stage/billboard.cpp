/*
 * Aims the object from its own position along the camera's forward axis, with the camera's up axis
 * as up. Awake caches the object's transform, Start the shared camera transform, and LateUpdate
 * uses both.
 */
#include "game/stage/billboard.h"

#include "engine/core/camera.h"
#include "engine/core/log.h"

namespace game {

void Billboard::Awake() { cachedTransform = &GetTransform(); }

void Billboard::Start() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::Log::Warn("_Billboard on '{}' started without a main camera: it keeps its rotation", Name());
    return;
  }
  cameraTransform = &camera->GetTransform();
}

void Billboard::LateUpdate() {
  engine::Transform* camera = cameraTransform->Get();
  engine::Transform* self = cachedTransform.Get();
  // The camera reference is empty when no billboard has found a main camera; the rotation then
  // stays as it is.
  if (!camera || !self) return;
  const engine::Quaternion q = camera->Rotation();
  self->LookAt(self->Position() + q * engine::Vector3{0.0f, 0.0f, 1.0f}, q * engine::Vector3{0.0f, 1.0f, 0.0f});
}

}  // namespace game

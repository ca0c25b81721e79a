/*
 * Maps points between world, viewport (0..1 across the camera's rect) and screen pixels, and
 * builds the matrices for drawing. World and screen conversions both pass through viewport space,
 * so the projection arithmetic sits in one pair of functions that undo each other. In points, z is
 * the distance along the camera's forward axis; only the matrices use a view space that looks down
 * -Z.
 */
#include "engine/core/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/enabled_components.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"

namespace engine {

Camera* Camera::MainOf(Runtime& runtime) {
  // A destroyed camera is passed over even if it is still in the enabled list.
  for (Camera* c : runtime.Enabled<Camera>())
    if (c->Owner().CompareTag("MainCamera") && !c->IsDestroyed()) return c;
  return nullptr;
}

Camera* Camera::Main() {
  Runtime* r = Runtime::Current();
  return r ? MainOf(*r) : nullptr;
}

void Camera::OnEnable() { JoinEnabled(*this); }

void Camera::OnDisable() { LeaveEnabled(*this); }

Rect Camera::PixelRect() const {
  // The camera's own run gives the screen size; the global Screen is used only when its space has
  // no owner. On an 800 pixel wide screen, a rect with x 0.5 and width 0.5 starts at 400 and is
  // 400 wide.
  const Runtime* own = Owner().Space().Owner();
  const float w = own ? float(own->Screen().width) : float(Screen::Width());
  const float h = own ? float(own->Screen().height) : float(Screen::Height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
  Rect p = PixelRect();
  // A rect without height gives 1 instead of a division by zero.
  return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
  float a = Aspect();
  // The size is half the height: size 5 at aspect 2 spans -10..10 across and -5..5 up.
  if (orthographic)
    return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                            nearClipPlane, farClipPlane);
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  return WorldToCameraMatrix(t.Position(), t.Rotation());
}

Matrix4x4 Camera::WorldToCameraMatrix(Vector3 position, Quaternion rotation) {
  // Unit scale keeps the object's own scale out of the view. The flip applies after the inverse,
  // so a point 3 units ahead goes from z = 3 to z = -3.
  Matrix4x4 world = Matrix4x4::TRS(position, rotation, Vector3::One());
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * world.Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = GetTransform();
  Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  float a = Aspect();
  if (orthographic)
    return {local.x / (orthographicSize * a) * 0.5f + 0.5f, local.y / orthographicSize * 0.5f + 0.5f, local.z};
  float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  // A point in the camera's own plane has no projection, so it reads as the viewport centre at
  // distance 0 rather than dividing by zero. Points behind the camera do go on, with negative z
  // and both axes mirrored, so callers must check z.
  if (std::fabs(local.z) < 1e-12f) return {0.5f, 0.5f, 0.0f};
  // With a 90 degree view and aspect 1, tanHalf is 1: local (1, 0, 2) gives nx = 0.5 and viewport
  // x = 0.75.
  float nx = local.x / (local.z * tanHalf * a);
  float ny = local.y / (local.z * tanHalf);
  return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = GetTransform();
  float a = Aspect();
  float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
  Vector3 local;
  if (orthographic) {
    local = {nx * orthographicSize * a, ny * orthographicSize, viewport.z};
  } else {
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // The view widens with distance, so the offset scales with z: at 90 degrees and aspect 1,
    // viewport x 0.75 at z = 2 gives back local x = 1. At z = 0 every viewport point lands on the
    // camera position.
    local = {nx * viewport.z * tanHalf * a, ny * viewport.z * tanHalf, viewport.z};
  }
  return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect p = PixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect p = PixelRect();
  return {p.width > 0 ? (s.x - p.x) / p.width : 0.0f, p.height > 0 ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return {nearPoint, GetTransform().Forward()};
  // A second point one unit deeper gives the direction, which fans out from the camera position;
  // orthographic rays are all parallel to forward.
  Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return {nearPoint, farPoint - nearPoint};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace engine

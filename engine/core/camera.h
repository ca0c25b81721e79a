#pragma once
// A camera: looks along its own +Z. Screen points are pixels from the lower-left corner; z of a
// screen or viewport point is the distance in world units in front of the camera.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Runtime;

class Camera final : public Component {
 public:
  float fieldOfView = 60.0f;       ///< vertical, degrees, default 60
  float nearClipPlane = 0.3f;      ///< world units, default 0.3
  float farClipPlane = 1000.0f;    ///< world units, default 1000
  bool orthographic = false;
  float orthographicSize = 5.0f;   ///< half the view height in world units, default 5
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  ///< viewport as fractions of the screen
  float depth = 0.0f;              ///< draw order among cameras, lower first
  uint32_t cullingMask = 0xFFFFFFFFu;  ///< layers drawn

  /// The first enabled camera tagged "MainCamera" of the current run (in the order cameras were
  /// enabled), or null.
  static Camera* Main();
  /// The same for the given run (systems and renderers use their own).
  static Camera* MainOf(Runtime& runtime);

  Rect PixelRect() const;
  float Aspect() const;
  /// GL clip space for a view space that looks down -Z.
  Matrix4x4 ProjectionMatrix() const;
  /// World to that view space (our +Z forward becomes -Z).
  Matrix4x4 WorldToCameraMatrix() const;
  /// The same for a camera placed at `position` with `rotation` (where it is drawn from).
  static Matrix4x4 WorldToCameraMatrix(Vector3 position, Quaternion rotation);

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  /// Starts on the near plane.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  void OnEnable() override;
  void OnDisable() override;
};

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace engine

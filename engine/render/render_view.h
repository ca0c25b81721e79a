#pragma once
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

/// The camera of one frame.
struct RenderView {
  /// World to clip space (GL convention, z in -1..1); MakeViewProjection builds one.
  Matrix4x4 viewProjection{};
  /// Camera placement in the world; it looks along its own +Z.
  Vector3 position{};
  Quaternion rotation{};
  /// Background, default a soft sky blue.
  Color clearColor = Color::FromBytes(196, 226, 246);
};

/// One directional light plus a sky/ground ambient.
struct DirectionalLight {
  /// World direction the light travels (normalised by the server), default down, forward and right.
  Vector3 direction{0.35f, -0.8f, 0.5f};
  /// Default warm white, intensity 1.
  Color color = Color::FromBytes(255, 246, 230);
  float intensity = 1.0f;
  /// Ambient from above and from below, blended by the surface normal.
  Color skyAmbient = Color::FromBytes(178, 196, 224);
  Color groundAmbient = Color::FromBytes(150, 132, 120);
  /// 0..1, default 0.55: how much of the light a shadow takes away.
  float shadowStrength = 0.55f;
  bool shadows = true;
};

/// Perspective camera at position/rotation (looks along +Z, Y up, left-handed); fov in degrees.
Matrix4x4 MakeViewProjection(Vector3 position, Quaternion rotation, float verticalFovDeg, float aspect,
                             float zNear, float zFar);

}  // namespace engine

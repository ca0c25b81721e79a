#pragma once
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

/// Column-major 4x4 matrix (m[column*4 + row]), the layout GL uniforms take directly.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  /// GL-style clip space (z in [-1,1]) for a view space that looks down -Z; fovY in degrees.
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float operator()(int row, int col) const { return m[col * 4 + row]; }
  float& operator()(int row, int col) { return m[col * 4 + row]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  bool operator==(const Matrix4x4&) const = default;

  Vector3 MultiplyPoint(Vector3 p) const;  ///< with perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;  ///< affine only, faster
  Vector3 MultiplyVector(Vector3 v) const;
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  Matrix4x4 Transposed() const;
  /// General inverse; a singular matrix gives the zero matrix.
  Matrix4x4 Inverse() const;
};

}  // namespace engine

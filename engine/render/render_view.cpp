#include "engine/render/render_view.h"

namespace engine {
namespace {

// World to a right-handed view space looking down -Z, which the GL projections expect.
Matrix4x4 ViewMatrix(Vector3 position, Quaternion rotation) {
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(position, rotation, Vector3::One()).Inverse();
}

}  // namespace

Matrix4x4 MakeViewProjection(Vector3 position, Quaternion rotation, float verticalFovDeg, float aspect,
                             float zNear, float zFar) {
  return Matrix4x4::Perspective(verticalFovDeg, aspect, zNear, zFar) * ViewMatrix(position, rotation);
}

}  // namespace engine

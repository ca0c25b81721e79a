#pragma once
// Triangle meshes as the CPU sees them, before upload.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/render_types.h"

namespace engine {

struct MeshVertex {
  Vector3 position;  ///< object space, world units
  Vector3 normal;    ///< unit length
  Vector2 uv;        ///< texture coordinates, (0,0) at the lower-left of the image
};

/// Front faces wind clockwise seen from outside, so cross(b - a, c - a) points out of the surface.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  ///< three per triangle

  Aabb Bounds() const;
  /// Empty string when the mesh can be drawn; otherwise what is wrong with it.
  std::string Validate() const;
  /// Area-weighted smooth normals from the triangles (shared vertices only).
  void RecalculateNormals();
  /// Appends other's triangles, placed by transform.
  void Append(const MeshData& other, const Matrix4x4& transform = Matrix4x4::Identity());
};

/// World-space box around a local box under an affine transform.
Aabb TransformBounds(const Aabb& local, const Matrix4x4& transform);

}  // namespace engine

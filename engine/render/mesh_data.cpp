/*
 * Measures, checks and edits triangle meshes in memory. Validate is the gate for the rest:
 * RecalculateNormals looks vertices up by index without a range check, so indices must already be
 * valid. Append and TransformBounds both carry geometry through a matrix, one vertex by vertex,
 * the other by box corners alone.
 */
#include "engine/render/mesh_data.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

Aabb MeshData::Bounds() const {
  Aabb box;
  for (const MeshVertex& v : vertices) box.Encapsulate(v.position);
  return box;
}

std::string MeshData::Validate() const {
  if (vertices.empty()) return "mesh has no vertices";
  if (indices.empty() || indices.size() % 3 != 0)
    return fmt::format("mesh index count {} is not a positive multiple of 3", indices.size());
  // Reports the first bad index; with 4 vertices, index 3 passes and index 4 fails.
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] >= vertices.size())
      return fmt::format("index {} at {} is past the {} vertices", indices[i], i, vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& v = vertices[i];
    const float values[] = {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                            v.normal.z,   v.uv.x,       v.uv.y};
    for (float f : values)
      if (!std::isfinite(f)) return fmt::format("vertex {} has a value that is not finite", i);
  }
  return {};
}

void MeshData::RecalculateNormals() {
  for (MeshVertex& v : vertices) v.normal = Vector3::Zero();
  // Sums face normals into their corners and normalises only at the end, so larger faces keep
  // their greater weight.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    MeshVertex& a = vertices[indices[i]];
    MeshVertex& b = vertices[indices[i + 1]];
    MeshVertex& c = vertices[indices[i + 2]];
    // Unnormalised cross product: its length weights each face by its area.
    Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (MeshVertex& v : vertices) v.normal = v.normal.Normalized();
}

void MeshData::Append(const MeshData& other, const Matrix4x4& transform) {
  // Taken before any vertex is added, to shift the new indices: with 24 vertices already here,
  // other's index 0 becomes 24.
  const auto base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 turns
  // (1, 1, 0) into (0.5, 1, 0) before it is normalised.
  const Matrix4x4 normalMatrix = transform.Inverse().Transposed();
  for (MeshVertex v : other.vertices) {
    v.position = transform.MultiplyPoint3x4(v.position);
    v.normal = normalMatrix.MultiplyVector(v.normal).Normalized();
    vertices.push_back(v);
  }
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

// An affine transform maps a box into the hull of its eight moved corners, so those are enough. An
// empty box stays empty instead of having its corners transformed.
Aabb TransformBounds(const Aabb& local, const Matrix4x4& transform) {
  Aabb out;
  if (local.IsEmpty()) return out;
  // The three bits of corner choose max or min per axis: 5 is binary 101, giving max x, min y, max
  // z.
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 p{(corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
              (corner & 4) ? local.max.z : local.min.z};
    out.Encapsulate(transform.MultiplyPoint3x4(p));
  }
  return out;
}

}  // namespace engine

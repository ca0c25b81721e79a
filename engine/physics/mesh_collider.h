#pragma once
// A mesh collider: a convex hull of its vertices (may move), or the triangles themselves for
// static scenery. A non-convex mesh on a dynamic body uses its hull instead (with a warning).
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  /// default false
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);
  /// object units, default empty
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  /// three vertex indices per triangle, default empty (a convex hull needs none)
  const std::vector<uint32_t>& Triangles() const { return triangles_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
  void SetVertices(const std::vector<Vector3>& vertices) { SetMesh(vertices, triangles_); }
  void SetTriangles(const std::vector<uint32_t>& triangles) { SetMesh(vertices_, triangles); }
  bool HasGeometry() const override { return !vertices_.empty(); }

 protected:
  ShapeDef Geometry(Vector3 scale) const override;

 private:
  bool convex_ = false;
  std::vector<Vector3> vertices_;
  std::vector<uint32_t> triangles_;
};

}  // namespace engine

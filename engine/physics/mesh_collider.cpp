/*
 * Holds mesh points and triangle indices and makes a scaled shape from them; both setters end in
 * ShapeChanged.
 */
#include "engine/physics/mesh_collider.h"

namespace engine {

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

ShapeDef MeshCollider::Geometry(Vector3 scale) const {
  ShapeDef shape{.type = convex_ ? ShapeType::ConvexMesh : ShapeType::StaticMesh, .indices = triangles_};
  shape.vertices.reserve(vertices_.size());
  // Scale is baked into the points: (1, 2, 3) at scale (2, 1, 1) becomes (2, 2, 3).
  for (Vector3 v : vertices_) shape.vertices.push_back(Vector3::Scale(v, scale));
  return shape;
}

}  // namespace engine

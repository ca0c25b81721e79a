/*
 * Checks a shape definition and builds the matching Bullet shape from it. ValidateShape has to
 * pass first, because BuildShape indexes the vertices without looking. The result owns both the
 * shape and, for a static mesh, the triangles that shape points into, so the order in which the
 * two are freed matters.
 */
#include "engine/physics/detail/shape_builder.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/finite.h"

namespace engine::detail {

namespace {

// Hulls grow outward by their margin; 1 cm keeps props close to their drawn size.
constexpr float kHullMargin = 0.01f;

std::unique_ptr<btCollisionShape> BuildHull(const ShapeDef& def) {
  auto hull = std::make_unique<btConvexHullShape>();
  // False puts off the bounds update, which would otherwise run for every vertex; recalcLocalAabb
  // does it once at the end.
  for (const Vector3& v : def.vertices) hull->addPoint(ToBt(v), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ShapeDef& def) {
  // Bullet wants the length between the cap centres, not the full height: height 2 with radius 0.5
  // gives 1. A height below two radii gives 0, which is a sphere.
  const float cylinder = std::max(0.0f, def.height - 2.0f * def.radius);
  switch (def.axis) {
    case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(def.radius, cylinder);
    case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(def.radius, cylinder);
    case CapsuleAxis::Y: break;
  }
  return std::make_unique<btCapsuleShape>(def.radius, cylinder);
}

}  // namespace

// The special members are defined here because unique_ptr needs the complete Bullet types to
// delete them, and the header only forward-declares those.
BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() {
  // Members would be destroyed in reverse order, mesh first, leaving the shape with a dangling
  // pointer.
  shape.reset();
  mesh.reset();
}
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&& other) noexcept {
  // Assigning the shape first frees the old one while its old triangles still exist.
  shape = std::move(other.shape);
  mesh = std::move(other.mesh);
  builtType = other.builtType;
  return *this;
}

std::string ValidateShape(const ShapeDef& def) {
  // Runs for every type, so a NaN radius refuses even a box; the sign tests below can then assume
  // real numbers.
  if (!IsFinite(def.center) || !IsFinite(def.size) || !std::isfinite(def.radius) || !std::isfinite(def.height))
    return "centre, size, radius and height must be finite";
  switch (def.type) {
    case ShapeType::None: return {};
    case ShapeType::Box:
      return def.size.x >= 0 && def.size.y >= 0 && def.size.z >= 0 ? "" : "box size must not be negative";
    case ShapeType::Sphere:
    case ShapeType::Capsule: return def.radius > 0 ? "" : "radius must be above zero";
    case ShapeType::ConvexMesh:
    case ShapeType::StaticMesh: break;
  }
  if (def.vertices.empty()) return "mesh has no vertices";
  if (!std::all_of(def.vertices.begin(), def.vertices.end(), IsFinite)) return "mesh vertices must be finite";
  if (def.type == ShapeType::ConvexMesh) return {};
  if (def.indices.empty() || def.indices.size() % 3 != 0) return "mesh indices must come in threes";
  // Keeps the vertex lookups in BuildShape within range.
  for (uint32_t index : def.indices)
    if (index >= def.vertices.size()) return "mesh index past the last vertex";
  return {};
}

BuiltShape BuildShape(const ShapeDef& def, BodyType bodyType) {
  BuiltShape out;
  out.builtType = def.type;
  switch (def.type) {
    case ShapeType::None: out.shape = std::make_unique<btEmptyShape>(); break;
    // Bullet takes half extents: a size of 2 becomes 1.
    case ShapeType::Box: out.shape = std::make_unique<btBoxShape>(ToBt(def.size * 0.5f)); break;
    case ShapeType::Sphere: out.shape = std::make_unique<btSphereShape>(def.radius); break;
    case ShapeType::Capsule: out.shape = BuildCapsule(def); break;
    case ShapeType::ConvexMesh: out.shape = BuildHull(def); break;
    case ShapeType::StaticMesh:
      // The solver cannot move a triangle soup with mass; a dynamic body gets its hull instead.
      if (bodyType == BodyType::Dynamic) {
        out.shape = BuildHull(def);
        out.builtType = ShapeType::ConvexMesh;
        break;
      }
      out.mesh = std::make_unique<btTriangleMesh>(true, false);
      for (size_t i = 0; i + 2 < def.indices.size(); i += 3)
        out.mesh->addTriangle(ToBt(def.vertices[def.indices[i]]), ToBt(def.vertices[def.indices[i + 1]]),
                              ToBt(def.vertices[def.indices[i + 2]]));
      // The shape keeps this raw pointer; moving a BuiltShape leaves the mesh at the same heap
      // address, so it stays valid.
      out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
      break;
  }
  return out;
}

}  // namespace engine::detail

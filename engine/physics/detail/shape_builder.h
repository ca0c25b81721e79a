#pragma once
// Turns a ShapeDef into the simulation library's shape, owning any mesh data it points into.
// Internal to engine/physics (its tests may include it).
#include <memory>
#include <string>

#include "engine/physics/physics_types.h"
#include "engine/physics/shape_def.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine::detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  /// triangles a static mesh shape reads from; outlives `shape`
  std::unique_ptr<btTriangleMesh> mesh;
  /// the type actually built (a static mesh on a dynamic body becomes its convex hull)
  ShapeType builtType = ShapeType::None;

  BuiltShape();
  ~BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;
};

/// Empty when the definition is usable, else what is wrong with it.
std::string ValidateShape(const ShapeDef& def);
/// The definition must have passed ValidateShape.
BuiltShape BuildShape(const ShapeDef& def, BodyType bodyType);

}  // namespace engine::detail

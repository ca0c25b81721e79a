/*
 * Checks and stores a box's edge lengths, reports accepted changes through ShapeChanged, and
 * multiplies the lengths by world scale for the shape.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/log.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
  // Zero edges pass; a refused size leaves the old one in place and the body untouched.
  if (size.x < 0 || size.y < 0 || size.z < 0) {
    Log::Warn("BoxCollider::SetSize on '{}': edge lengths must not be negative", Name());
    return;
  }
  size_ = size;
  ShapeChanged();
}

ShapeDef BoxCollider::Geometry(Vector3 scale) const {
  return {.type = ShapeType::Box, .size = Vector3::Scale(size_, scale)};
}

}  // namespace engine

/*
 * Refuses a bad radius when it is set and builds the scaled sphere shape on request.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  // The negated test refuses NaN too, which radius <= 0 would let through.
  if (!(radius > 0.0f)) {
    Log::Warn("SphereCollider::SetRadius on '{}': the radius must be above zero, got {}", Name(), radius);
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

ShapeDef SphereCollider::Geometry(Vector3 scale) const {
  const float s = std::max({scale.x, scale.y, scale.z});
  return {.type = ShapeType::Sphere, .radius = std::max(kMinShapeRadius, radius_ * s)};
}

}  // namespace engine

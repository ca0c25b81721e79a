/*
 * Checks and stores a capsule's dimensions, then scales them into a ShapeDef whose radius has a
 * floor and whose height covers both caps.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  // The negated comparison also refuses NaN, which radius <= 0 would let through.
  if (!(radius > 0.0f)) {
    Log::Warn("CapsuleCollider::SetRadius on '{}': the radius must be above zero, got {}", Name(), radius);
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!(height >= 0.0f)) {
    Log::Warn("CapsuleCollider::SetHeight on '{}': the height must not be negative, got {}", Name(), height);
    return;
  }
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
  direction_ = axis;
  ShapeChanged();
}

ShapeDef CapsuleCollider::Geometry(Vector3 scale) const {
  const int along = static_cast<int>(direction_);
  float across = 0.0f;
  // The section stays round, so the larger scale across the axis sets the radius. With scale (2,
  // 3, 1) and along 1, across is 2: radius 0.5 becomes 1 before the floor applies, and height 2
  // becomes 6.
  for (int i = 0; i < 3; ++i)
    if (i != along) across = std::max(across, scale[i]);
  const float radius = std::max(kMinShapeRadius, radius_ * across);
  // The caps never shrink below the radius: a short capsule is a sphere.
  return {.type = ShapeType::Capsule, .radius = radius, .height = std::max(height_ * scale[along], 2.0f * radius),
          .axis = direction_};
}

}  // namespace engine

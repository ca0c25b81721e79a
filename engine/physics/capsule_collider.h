#pragma once
#include "engine/physics/collider.h"

namespace engine {

/// A capsule collider: a cylinder along one axis of the object with half-sphere caps.
class CapsuleCollider final : public Collider {
 public:
  /// object units, default 0.5
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  /// total length including both caps, object units, default 2
  float Height() const { return height_; }
  void SetHeight(float height);
  /// default Y
  CapsuleAxis Direction() const { return direction_; }
  void SetDirection(CapsuleAxis axis);

 protected:
  ShapeDef Geometry(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine

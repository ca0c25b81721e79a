#pragma once
#include "engine/physics/collider.h"

namespace engine {

/// A sphere collider; a non-uniform scale grows it by the largest axis.
class SphereCollider final : public Collider {
 public:
  /// object units, default 0.5
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  ShapeDef Geometry(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine

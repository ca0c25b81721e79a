#pragma once
#include "engine/physics/collider.h"

namespace engine {

/// A box collider: edge lengths in the object's own space, scaled with it.
class BoxCollider final : public Collider {
 public:
  /// default (1, 1, 1)
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);

 protected:
  ShapeDef Geometry(Vector3 scale) const override;

 private:
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine

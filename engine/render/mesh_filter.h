#pragma once
// Which mesh an object shows: a mesh asset (.ppmesh) when one is set, else a procedural primitive.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh_data.h"
#include "engine/render/primitives.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  /// A mesh file under the assets folder; overrides the primitive when set.
  std::shared_ptr<const MeshData> mesh;
  PrimitiveShape shape = PrimitiveShape::Box;
  /// World units before the transform's scale, default 1x1x1 (see PrimitiveDef for each shape).
  Vector3 size{1.0f, 1.0f, 1.0f};
  /// World units, default 0.1; rounded boxes only.
  float cornerRadius = 0.1f;
  /// Steps around a circle, default 24.
  int segments = 24;

  PrimitiveDef Primitive() const {
    return {.shape = shape, .size = size, .cornerRadius = cornerRadius, .segments = segments};
  }
};

}  // namespace engine

#pragma once
// Handle types of the render server and the small value types its calls share.
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/math/vector3.h"

namespace engine {

struct MeshTag;
struct TextureTag;
struct MaterialTag;
using MeshId = Handle<MeshTag>;
using TextureId = Handle<TextureTag>;
using MaterialId = Handle<MaterialTag>;

/// Axis-aligned box; an empty box has min > max.
struct Aabb {
  Vector3 min{1e30f, 1e30f, 1e30f};
  Vector3 max{-1e30f, -1e30f, -1e30f};

  bool IsEmpty() const { return min.x > max.x; }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Extents() const { return (max - min) * 0.5f; }
  void Encapsulate(Vector3 p) {
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
  void Encapsulate(const Aabb& o) {
    if (o.IsEmpty()) return;
    Encapsulate(o.min);
    Encapsulate(o.max);
  }
};

}  // namespace engine

#pragma once
// Which layers collide with which: a symmetric 32x32 bit table, all on by default.
#include <array>
#include <cstdint>

#include "engine/physics/physics_types.h"

namespace engine {

class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(kAllLayers); }

  /// Out-of-range layers are refused with a warning.
  void SetCollides(int layerA, int layerB, bool collides);
  bool Collides(int layerA, int layerB) const {
    return (rows_[static_cast<unsigned>(layerA) & 31u] >> (static_cast<unsigned>(layerB) & 31u)) & 1u;
  }
  /// The layers that `layer` collides with.
  LayerMask Row(int layer) const { return rows_[static_cast<unsigned>(layer) & 31u]; }
  bool operator==(const CollisionMatrix&) const = default;

 private:
  std::array<LayerMask, kLayerCount> rows_{};
};

/// True for 0-31.
constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace engine

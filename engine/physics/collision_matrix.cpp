/*
 * Sets or clears one layer pair in both rows, so Collides answers the same in either order.
 */
#include "engine/physics/collision_matrix.h"

#include "engine/core/log.h"

namespace engine {

void CollisionMatrix::SetCollides(int layerA, int layerB, bool collides) {
  if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) {
    Log::Warn("CollisionMatrix::SetCollides: layers {} and {} must both be 0-31", layerA, layerB);
    return;
  }
  // Layers 2 and 5: row 2 takes bit 5, row 5 bit 2.
  const LayerMask bitA = 1u << layerA, bitB = 1u << layerB;
  if (collides) {
    rows_[layerA] |= bitB;
    rows_[layerB] |= bitA;
  } else {
    rows_[layerA] &= ~bitB;
    rows_[layerB] &= ~bitA;
  }
}

}  // namespace engine

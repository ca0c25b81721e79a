#pragma once
// Internal to engine/ik (its own tests may include it): the shortest turn between two directions
// without trigonometry, for the solvers' per-frame write-back.
#include <cmath>

#include "engine/math/quaternion.h"

namespace engine::detail {

/// A positive multiple of the rotation that carries direction `from` onto direction `to`, given
/// lengthProduct = |from| * |to| (> 0): the half-way quaternion (from x to, |from||to| + from.to),
/// exact except near a half turn, where it defers to Quaternion::FromToRotation. Callers normalise
/// it (Transform::SetLocalRotation does), which saves a square root per bone here.
inline Quaternion ShortestTurnUnnormalised(Vector3 from, Vector3 to, float lengthProduct) {
  const float w = lengthProduct + Vector3::Dot(from, to);
  if (w < 1e-4f * lengthProduct) return Quaternion::FromToRotation(from, to);
  const Vector3 c = Vector3::Cross(from, to);
  return {c.x, c.y, c.z, w};
}

/// The unit rotation that carries direction `from` onto `to` (any lengths); identity when either is zero.
inline Quaternion ShortestTurn(Vector3 from, Vector3 to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-12f) return Quaternion::Identity();
  return ShortestTurnUnnormalised(from, to, lengths).Normalized();
}

}  // namespace engine::detail

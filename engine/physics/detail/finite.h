#pragma once
// Checks every public call makes before a value reaches the simulation, where a NaN would spread
// through the whole island. Internal to engine/physics (its tests may include it).
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::detail {

inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
/// Finite and long enough to normalise.
inline bool IsUsableRotation(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
         (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w) > 1e-12f;
}

}  // namespace engine::detail

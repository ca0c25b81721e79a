#pragma once
// What the determinism tests compare: a hash over every bit of a list of placements, and how far
// the placements moved between two moments. Two runs that end alike prove something only when
// the world moved: a world that never stepped hashes alike too.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::test {

struct Pose {
  Vector3 position;  ///< world units
  Quaternion rotation;
};

/// FNV-1a over the bits of each pose's position and rotation, in order.
inline uint64_t HashPoses(std::span<const Pose> poses) {
  uint64_t h = 1469598103934665603ull;
  for (const Pose& pose : poses) {
    const Vector3& p = pose.position;
    const Quaternion& q = pose.rotation;
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h = (h ^ std::bit_cast<uint32_t>(f)) * 1099511628211ull;
  }
  return h;
}

/// The shortest distance, world units, that an entry of `from` moved to the same entry of `to`
/// (the lists are as long as each other): above zero when every one of them moved.
inline float SmallestMove(std::span<const Pose> from, std::span<const Pose> to) {
  float smallest = from.empty() ? 0.0f : std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < std::min(from.size(), to.size()); ++i)
    smallest = std::min(smallest, (to[i].position - from[i].position).Magnitude());
  return smallest;
}

}  // namespace engine::test

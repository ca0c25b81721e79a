#pragma once
// Shared game-time waits, one per distinct length, so sequences that wait the same length again
// and again (polling loops, retries) allocate nothing per wait.
#include <cstddef>
#include <unordered_map>

#include "engine/core/sequence.h"
#include "framework/core/float_comparer.h"

namespace framework {

class TimeExtensions {
 public:
  TimeExtensions() = delete;

  using WaitMap = std::unordered_map<float, engine::WaitSeconds, FloatComparer, FloatComparer>;
  /// Room made when the cache is first used, in entries.
  static constexpr size_t kInitialCapacity = 100;

  /// The shared wait of `seconds` (game time): equal lengths give the same object for the whole
  /// process; never change or release it.
  static const engine::WaitSeconds& WaitForSeconds(float seconds);
  /// The cache, created on first use; entries are never removed.
  static const WaitMap& timeInterval();
};

}  // namespace framework

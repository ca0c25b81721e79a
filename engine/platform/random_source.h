#pragma once
// Seeded random numbers (xoshiro128**): the same seed gives the same sequence on every machine,
// unlike the standard distributions whose algorithms differ between libraries.
#include <cstdint>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) { Reseed(seed); }

  void Reseed(uint64_t seed);
  uint32_t NextUInt();
  /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Uniform float in [min, max].
  float Range(float min, float max);
  /// Uniform float in [0, 1].
  float Value();

 private:
  uint32_t s_[4] = {};
};

}  // namespace engine

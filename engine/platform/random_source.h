#pragma once
// Seeded random numbers (xoshiro128**): the same seed gives the same sequence on every machine,
// unlike the standard distributions whose algorithms differ between libraries.
#include <cstdint>

namespace engine {

class RandomSource {
 public:
  /// Seeds below this are exact in every JSON reader (a double's 53 bits), browsers' included.
  static constexpr uint64_t kSeedLimit = uint64_t(1) << 53;

  explicit RandomSource(uint64_t seed = 0) { Reseed(seed); }

  /// A seed that differs from launch to launch (the system's entropy mixed with the clock), below
  /// kSeedLimit so that a trace or a recording that stores it reads back exactly.
  static uint64_t FreshSeed();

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

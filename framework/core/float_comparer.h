#pragma once
// Key rule of the shared wait cache: exact float equality, no tolerance, so a length that differs
// in its last bit gets its own wait.
#include <cstddef>
#include <functional>

namespace framework {

struct FloatComparer {
  /// NaN never equals itself, so a NaN key is never found again.
  static bool Equals(float x, float y) { return x == y; }
  /// The standard hash of the value (+0 and -0, which compare equal, hash alike).
  static size_t GetHashCode(float value) { return std::hash<float>{}(value); }

  bool operator()(float x, float y) const { return Equals(x, y); }
  size_t operator()(float value) const { return GetHashCode(value); }
};

}  // namespace framework

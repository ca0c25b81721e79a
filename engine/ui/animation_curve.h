#pragma once
// A keyed curve with cubic Hermite segments, as easing curves and UI animations use it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

enum class CurveWrapMode { Clamp, Loop, PingPong };

struct Keyframe {
  float time = 0.0f;        ///< seconds or curve fraction, any unit the user picks
  float value = 0.0f;
  float inTangent = 0.0f;   ///< slope arriving at the key; infinite makes the segment a step
  float outTangent = 0.0f;  ///< slope leaving the key; infinite makes the segment a step
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  /// Value at `time`; 0 for a curve without keys, the key's value for a single key.
  float Evaluate(float time) const;
  /// Adds a key; a key at an existing time is refused (returns -1) with a warning, else its index.
  int AddKey(Keyframe key);
  bool RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  bool Empty() const { return keys_.empty(); }

  CurveWrapMode preWrapMode = CurveWrapMode::Clamp;   ///< before the first key, default clamp
  CurveWrapMode postWrapMode = CurveWrapMode::Clamp;  ///< after the last key, default clamp

 private:
  float EvaluateInside(float time) const;
  std::vector<Keyframe> keys_;
};

/// Reads a curve asset: {"keys": [[time, value, inTangent, outTangent], ...], "preWrap": "clamp"|"loop"|"pingpong",
/// "postWrap": ...} or {"ease": "OutBack"} for a named easing over 0..1. The error names the place
/// in the text.
Result<AnimationCurve> ParseAnimationCurve(std::string_view json);

}  // namespace engine

#pragma once
// A clip: curves of local position, rotation and scale over time for a transform and the bones
// below it, addressed by child paths ("Body/ArmL"). Clips are assets read from our JSON format:
//
//   {"length": 2.0, "loop": true,
//    "tracks": [{"path": "Body/Head", "property": "localEulerAngles", "interpolation": "smooth",
//                "keys": [[0, 0, 0, 0], [1, 0, 0, 8], [2, 0, 0, 0]]}]}
//
// Each key is [time in seconds, x, y, z]; rotations are Euler degrees and blend by slerp.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class ClipProperty { LocalPosition, LocalRotation, LocalScale };
/// Between two keys: straight line, ease out of and into each key, or hold until the next key.
enum class ClipInterpolation { Linear, Smooth, Step };

struct ClipKey {
  float time = 0.0f;  ///< seconds from the clip's start, default 0
  Vector3 value;      ///< position or scale; for rotations the Euler degrees as written
  Quaternion rotation;  ///< the rotation of `value` (rotation tracks only)
};

struct ClipTrack {
  std::string path;  ///< child path from the animated transform; empty for the transform itself
  ClipProperty property = ClipProperty::LocalPosition;
  ClipInterpolation interpolation = ClipInterpolation::Linear;
  std::vector<ClipKey> keys;  ///< sorted by time, at least one

  /// Position or scale at `time` (clamped to the first and last key).
  Vector3 SampleVector(float time) const;
  Quaternion SampleRotation(float time) const;
};

class AnimationClip {
 public:
  std::string name;
  /// Seconds; at least the time of the last key.
  float length = 0.0f;
  /// A looping clip wraps its time; one that does not holds its last pose.
  bool loop = false;
  std::vector<ClipTrack> tracks;

  /// Clip time for `elapsed` seconds since the state began: wrapped or clamped to [0, length].
  float WrapTime(float elapsed) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Parses the JSON clip format above; `name` is kept as the clip's name. The error names the
/// place in the text.
Result<AnimationClipPtr> ParseAnimationClip(std::string_view json, std::string name);

}  // namespace engine

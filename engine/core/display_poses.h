#pragma once
// Where things are drawn, as apart from where they are. Physics moves a body in steps (50 a
// second) while frames come at their own rate, so a body drawn where its last step left it stands
// still in some frames and jumps in others. Each body a step moved is drawn instead between the
// poses before and after that step, as far along as game time has gone past it (interpolation:
// the picture runs one step behind the simulation). Objects on such a body are drawn with it, and
// so are objects that follow one by code (a character's looks on its bones, a chasing camera) once
// they say so with Follow.
//
// Only the renderer reads it: transforms, physics and everything the game decides keep the
// simulated poses, so a run plays the same with or without a picture, and a headless screenshot
// shows what a window at that frame rate would.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Runtime;
class Transform;

/// A placement in world space.
struct Pose {
  Vector3 position;
  Quaternion rotation;
};

/// Which world axes a follower takes its leader's drawn motion along; all three: it rides on it.
struct FollowAxes {
  bool x = true, y = true, z = true;
};

class DisplayPoses {
 public:
  explicit DisplayPoses(Runtime& runtime) : runtime_(runtime) {}

  // ---- the physics side ----
  /// A physics step begins: bodies it does not report are drawn where they are.
  void BeginStep() { bodies_.clear(); }
  /// The step moved `body` from `before` to where its transform is now.
  void Stepped(const Transform& body, Pose before);

  // ---- followers ----
  /// `follower` is drawn displaced as `leader` is. With all axes it is drawn as if riding on the
  /// leader (turned and moved with it); with some, it takes only the leader's drawn movement
  /// along those axes, unturned. A second call replaces the first.
  void Follow(const Transform& follower, const Transform& leader, FollowAxes axes = {});
  void Unfollow(const Transform& follower);

  // ---- the renderer's side ----
  /// Where `t` is drawn this frame.
  Matrix4x4 LocalToWorld(const Transform& t) const;
  Pose WorldPose(const Transform& t) const;

 private:
  /// A rigid change of placement in world space: x -> rotation * x + offset.
  struct Shift {
    Quaternion rotation;
    Vector3 offset;
    bool identity = true;
    Vector3 Apply(Vector3 p) const { return rotation * p + offset; }
  };
  struct Body {
    ObjectId id;
    Pose before, after;
    uint64_t version = 0;  ///< the transform's world version after the step
  };
  struct Follower {
    ObjectId leader;  ///< a transform's; resolves to none once it is gone
    FollowAxes axes;
  };

  /// Time past the last step as a share of a step, 0..1.
  float Fraction() const;
  /// The shift from where `t` is to where it is drawn: its own body's, its leader's or its parent's.
  Shift ShiftOf(const Transform& t, int depth) const;
  const Body* BodyOf(const Transform& t) const;

  Runtime& runtime_;
  mutable std::vector<Body> bodies_;  ///< of the last step; sorted by id when first looked up
  mutable bool sorted_ = true;
  std::unordered_map<uint64_t, Follower> followers_;
};

}  // namespace engine

/*
 * Works out where a transform is drawn from the poses recorded around the last physics step.
 * Stepped appends bodies unsorted, and the first lookup afterwards sorts them, so even a const
 * query may write to the shared list. A query climbs from the transform through its parents until
 * it meets a moved body or a registered follower, and turns that into one rigid world-space shift
 * laid over the simulated pose.
 */
#include "engine/core/display_poses.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {
/// Followers of followers are fine; a ring of them (a data mistake) stops here.
constexpr int kMaxFollowDepth = 8;

// The index fills the high half: index 1, generation 2 gives 0x0000000100000002. Ids that share an
// index but differ in generation therefore get different keys.
uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
}  // namespace

void DisplayPoses::Stepped(const Transform& body, Pose before) {
  // The version is read after the move, so a later change of the transform shows up as a mismatch
  // in BodyOf.
  bodies_.push_back({body.Id(), before, {body.Position(), body.Rotation()}, body.WorldVersion()});
  sorted_ = false;
}

void DisplayPoses::Follow(const Transform& follower, const Transform& leader, FollowAxes axes) {
  followers_[Key(follower.Id())] = {leader.Id(), axes};
}

void DisplayPoses::Unfollow(const Transform& follower) { followers_.erase(Key(follower.Id())); }

float DisplayPoses::Fraction() const {
  const TimeState& time = runtime_.Time();
  // With a step of 0.02 and 0.005 accumulated this is 0.25. A step length of zero gives 1, the
  // pose after the step.
  return time.fixedDeltaTime > 0.0f ? Mathf::Clamp01(float(time.accumulator / time.fixedDeltaTime)) : 1.0f;
}

const DisplayPoses::Body* DisplayPoses::BodyOf(const Transform& t) const {
  if (!sorted_) {
    std::sort(bodies_.begin(), bodies_.end(), [](const Body& a, const Body& b) { return Key(a.id) < Key(b.id); });
    sorted_ = true;
  }
  const uint64_t key = Key(t.Id());
  const auto it = std::lower_bound(bodies_.begin(), bodies_.end(), key,
                                   [](const Body& b, uint64_t k) { return Key(b.id) < k; });
  // Moved by code since the step (a teleport, a reset): drawn where it was put.
  if (it == bodies_.end() || Key(it->id) != key || it->version != t.WorldVersion()) return nullptr;
  return &*it;
}

// The nearest source wins: at each level the body is tried before the follower entry, and both
// before the parent.
DisplayPoses::Shift DisplayPoses::ShiftOf(const Transform& t, int depth) const {
  if (depth > kMaxFollowDepth) return {};
  for (const Transform* at = &t; at; at = at->Parent()) {
    if (const Body* body = BodyOf(*at)) {
      const float f = Fraction();
      const Vector3 drawn = Vector3::LerpUnclamped(body->before.position, body->after.position, f);
      Shift s;
      s.rotation = Quaternion::Slerp(body->before.rotation, body->after.rotation, f) *
                   Quaternion::Inverse(body->after.rotation);
      // Chosen so that the shift takes the after position exactly to the drawn one. Unturned, from
      // x = 0 to x = 2 at f = 0.25: drawn is 0.5, offset is -1.5, and a child at x = 3 is drawn at
      // 1.5.
      s.offset = drawn - s.rotation * body->after.position;
      s.identity = false;
      return s;
    }
    const auto follower = followers_.find(Key(at->Id()));
    if (follower == followers_.end()) continue;
    const auto* leader = static_cast<const Transform*>(Object::Resolve(follower->second.leader));
    // A follower whose leader is gone is drawn where it is; its parents are not tried.
    if (!leader) return {};
    const Shift lead = ShiftOf(*leader, depth + 1);
    const FollowAxes& axes = follower->second.axes;
    if (lead.identity || (axes.x && axes.y && axes.z)) return lead;
    const Vector3 moved = lead.Apply(leader->Position()) - leader->Position();
    Shift s;
    s.offset = {axes.x ? moved.x : 0.0f, axes.y ? moved.y : 0.0f, axes.z ? moved.z : 0.0f};
    s.identity = false;
    return s;
  }
  return {};
}

Matrix4x4 DisplayPoses::LocalToWorld(const Transform& t) const {
  if (bodies_.empty()) return t.LocalToWorldMatrix();
  const Shift s = ShiftOf(t, 0);
  if (s.identity) return t.LocalToWorldMatrix();
  // The shift is in world space, so it multiplies from the left, after the transform's own scale
  // and rotation.
  return Matrix4x4::TRS(s.offset, s.rotation, Vector3::One()) * t.LocalToWorldMatrix();
}

Pose DisplayPoses::WorldPose(const Transform& t) const {
  if (bodies_.empty()) return {t.Position(), t.Rotation()};
  const Shift s = ShiftOf(t, 0);
  return {s.Apply(t.Position()), s.rotation * t.Rotation()};
}

}  // namespace engine

#include "engine/ik/fabrik.h"

#include <algorithm>
#include <cmath>

#include "engine/ik/detail/shortest_turn.h"

namespace engine {

namespace {

// Below this a direction is taken as undefined (coinciding joints, a pole on the bend axis).
constexpr float kTiny = 1e-9f;

/// The point `length` from `from` towards `toward` (along `fallback` when the two coincide).
Vector3 Reach(Vector3 from, Vector3 toward, float length, Vector3 fallback) {
  const Vector3 d = toward - from;
  const float sq = d.SqrMagnitude();
  if (sq <= kTiny * kTiny) return from + fallback * length;
  return from + d * (length / std::sqrt(sq));
}

/// Some unit direction at right angles to `axis` (a unit vector), leaning towards `hint`.
Vector3 Perpendicular(Vector3 axis, Vector3 hint) {
  Vector3 p = hint - axis * Vector3::Dot(hint, axis);
  if (p.SqrMagnitude() > kTiny) return p.Normalized();
  p = Vector3::Cross(axis, Vector3::Forward());
  if (p.SqrMagnitude() < 1e-6f) p = Vector3::Cross(axis, Vector3::Up());
  return p.Normalized();
}

/// A chain lying on the line from its base to the target cannot bend by reaching alone (every
/// pass keeps the joints on that line), so the inner joints are nudged off it first.
bool UnfoldIfOnLine(std::span<Vector3> joints, Vector3 target, float totalLength, const Vector3* pole) {
  const Vector3 base = joints[0];
  const Vector3 axis = (target - base).Normalized();
  if (axis == Vector3::Zero()) return false;
  const float limit = 1e-5f * totalLength;
  for (size_t i = 1; i + 1 < joints.size(); ++i) {
    const Vector3 v = joints[i] - base;
    if ((v - axis * Vector3::Dot(v, axis)).Magnitude() > limit) return false;
  }
  const Vector3 side = Perpendicular(axis, pole ? *pole - base : Vector3::Up());
  for (size_t i = 1; i + 1 < joints.size(); ++i) joints[i] += side * (0.01f * totalLength);
  return joints.size() > 2;
}

}  // namespace

bool BendTowardsPole(std::span<Vector3> joints, Vector3 pole) {
  if (joints.size() < 3) return false;
  const Vector3 a = joints.front();
  const Vector3 axis = (joints.back() - a).Normalized();
  if (axis == Vector3::Zero()) return false;
  auto offAxis = [&](Vector3 p) {
    const Vector3 v = p - a;
    return v - axis * Vector3::Dot(v, axis);
  };
  Vector3 bend;
  for (size_t i = 1; i + 1 < joints.size(); ++i) bend += offAxis(joints[i]);
  const Vector3 towardPole = offAxis(pole);
  // A straight chain, or a pole on the chain's line, gives no plane to turn.
  if (bend.SqrMagnitude() <= kTiny * kTiny || towardPole.SqrMagnitude() <= kTiny * kTiny) return false;
  const Vector3 u = bend.Normalized();
  const Vector3 v = towardPole.Normalized();
  const float cosine = Vector3::Dot(u, v);
  // Within about 0.006 degrees counts as bent that way already, so a resting chain is not rewritten.
  if (cosine > 0.0f && Vector3::Cross(u, v).SqrMagnitude() < 1e-8f) return false;
  // Both lie across the axis, so the shortest turn is about it; a half turn is named explicitly.
  const Quaternion turn =
      cosine < -1.0f + 1e-4f ? Quaternion::AngleAxis(180.0f, axis) : detail::ShortestTurn(bend, towardPole);
  for (size_t i = 1; i + 1 < joints.size(); ++i) joints[i] = a + turn * (joints[i] - a);
  return true;
}

FabrikResult SolveFabrik(std::span<Vector3> joints, std::span<const float> lengths, Vector3 target, const Vector3* pole,
                         const FabrikSettings& settings) {
  FabrikResult result;
  if (joints.size() < 2 || lengths.size() + 1 != joints.size()) return result;
  const size_t n = lengths.size();
  const Vector3 base = joints[0];
  float total = 0.0f;
  for (float l : lengths) total += l;

  if (Vector3::Distance(base, target) >= total) {
    // Out of reach: every bone points straight at the target.
    const Vector3 dir = (target - base).Normalized();
    for (size_t i = 0; i < n; ++i) {
      const Vector3 placed = Reach(joints[i], target, lengths[i], dir);
      result.moved |= (placed - joints[i + 1]).SqrMagnitude() > 1e-12f;  // a micron is no move
      joints[i + 1] = placed;
    }
    result.reachable = false;
    result.error = Vector3::Distance(joints[n], target);
    return result;
  }

  result.moved = UnfoldIfOnLine(joints, target, total, pole);
  if (pole) result.moved |= BendTowardsPole(joints, *pole);
  const float tolerance = std::max(settings.tolerance, 0.0f);
  float error = Vector3::Distance(joints[n], target);
  while (error > tolerance && result.iterations < settings.maxIterations) {
    // Forward: the end onto the target, each joint pulled after its child.
    joints[n] = target;
    for (size_t i = n; i-- > 0;) joints[i] = Reach(joints[i + 1], joints[i], lengths[i], Vector3::Up());
    // Backward: the base back in place, each joint pulled after its parent.
    joints[0] = base;
    for (size_t i = 0; i < n; ++i) joints[i + 1] = Reach(joints[i], joints[i + 1], lengths[i], Vector3::Up());
    ++result.iterations;
    error = Vector3::Distance(joints[n], target);
  }
  if (pole) result.moved |= BendTowardsPole(joints, *pole);
  result.moved |= result.iterations > 0;
  result.error = error;
  return result;
}

}  // namespace engine

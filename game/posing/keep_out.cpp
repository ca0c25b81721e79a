#include "game/posing/keep_out.h"

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {

namespace {

float FlatDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Of the places in XY where the circle of `r1` round `a` meets the one of `r2` round `b`, the one
// nearer `near` (the higher one when both are as near); false when the circles do not meet.
bool NearerMeeting(engine::Vector3 a, float r1, engine::Vector3 b, float r2, engine::Vector3 near,
                   engine::Vector3& out) {
  const float d = FlatDistance(a, b);
  if (d < 1e-5f || d > r1 + r2 || d < std::fabs(r1 - r2)) return false;
  const float along = (r1 * r1 - r2 * r2 + d * d) / (2.0f * d);
  const float across = std::sqrt(std::max(0.0f, r1 * r1 - along * along));
  const float ux = (b.x - a.x) / d, uy = (b.y - a.y) / d;
  const engine::Vector3 mid{a.x + ux * along, a.y + uy * along, near.z};
  const engine::Vector3 left{mid.x - uy * across, mid.y + ux * across, near.z};
  const engine::Vector3 right{mid.x + uy * across, mid.y - ux * across, near.z};
  const float toLeft = FlatDistance(left, near), toRight = FlatDistance(right, near);
  out = toLeft < toRight - 1e-6f || (toLeft <= toRight + 1e-6f && left.y >= right.y) ? left : right;
  return true;
}

}  // namespace

engine::Vector3 KeepOut::PushOut(const engine::Runtime& runtime, engine::Vector3 point, float clearance,
                                 const LimbReach& reach) {
  std::vector<KeepOut*> all;
  runtime.FindObjectsOfType(all);
  // Two passes settle a point pushed out of one circle into a neighbouring one.
  for (int pass = 0; pass < 2; ++pass)
    for (const KeepOut* k : all) {
      if (!k->IsActiveAndEnabled()) continue;
      const engine::Vector3 centre = k->GetTransform().Position();
      const float out = k->radius + clearance;
      const float d = FlatDistance(point, centre);
      if (d >= out) continue;
      const float ux = d > 1e-5f ? (point.x - centre.x) / d : 0.0f, uy = d > 1e-5f ? (point.y - centre.y) / d : 1.0f;
      engine::Vector3 to{centre.x + ux * out, centre.y + uy * out, point.z};
      if (FlatDistance(to, reach.from) > reach.length) NearerMeeting(reach.from, reach.length, centre, out, point, to);
      point = to;
    }
  return point;
}

}  // namespace game

#include "game/posing/keep_out.h"

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {

engine::Vector3 KeepOut::PushOut(const engine::Runtime& runtime, engine::Vector3 point, float clearance) {
  std::vector<KeepOut*> all;
  runtime.FindObjectsOfType(all);
  // Two passes settle a point pushed out of one circle into a neighbouring one.
  for (int pass = 0; pass < 2; ++pass)
    for (const KeepOut* k : all) {
      if (!k->IsActiveAndEnabled()) continue;
      const engine::Vector3 centre = k->GetTransform().Position();
      const float reach = k->radius + clearance;
      const float dx = point.x - centre.x, dy = point.y - centre.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d >= reach) continue;
      const float ux = d > 1e-5f ? dx / d : 0.0f, uy = d > 1e-5f ? dy / d : 1.0f;
      point.x = centre.x + ux * reach;
      point.y = centre.y + uy * reach;
    }
  return point;
}

}  // namespace game

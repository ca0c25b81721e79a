/*
 * Casts a ray on request and copies the hits into a buffer sized in Awake. Before Awake the buffer
 * is empty, so Cast keeps nothing and returns false. Changing resultSize after waking does not
 * resize the buffer, whereas direction, length and mask are read at each cast.
 */
#include "framework/world/raycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace framework {

void Raycaster::Awake() {
  trans = &GetTransform();
  if (resultSize < 1) {
    engine::Log::Warn("Raycaster on '{}': resultSize {} is below 1; 1 is used", Name(), resultSize);
    resultSize = 1;
  }
  results.assign(static_cast<size_t>(resultSize), {});
}

bool Raycaster::Cast() {
  // Only the first hitCount_ records were filled, so clearing those is enough to drop the old
  // collider references.
  std::fill(results.begin(), results.begin() + hitCount_, RaycasterHit{});
  hitCount_ = 0;
  // The negated comparisons below also refuse NaN, for which > and >= are false; a length of zero
  // passes.
  const float reach = direction.Magnitude();
  // A direction that was never set, or a joystick at rest, means no ray, not a warning per cast.
  if (!(reach > 0.0f) || !std::isfinite(reach) || !(length >= 0.0f)) return false;
  const std::vector<engine::PhysicsHit> hits =
      engine::Physics::Queries().RaycastAll(GetTransform().Position(), direction, length, mask.value);
  // Seven hits with room for five keep the first five.
  hitCount_ = static_cast<int>(std::min(hits.size(), results.size()));
  for (int i = 0; i < hitCount_; ++i) {
    const engine::PhysicsHit& h = hits[static_cast<size_t>(i)];
    results[static_cast<size_t>(i)] = {h.collider, h.point, h.normal, h.distance};
  }
  return hitCount_ > 0;
}

engine::Vector3 Raycaster::GetNormal() const {
  return hitCount_ > 0 ? results.front().normal : engine::Vector3::Up();
}

}  // namespace framework

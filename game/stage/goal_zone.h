#pragma once
// A volume that a target must be carried into to count, as opposed to a target that counts where
// it stands (a sensor on the target itself). The stage trace gives such a target the zone's
// centre as its goal. The gas sensor is one.
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class GoalZone : public engine::Component {
 public:
  /// Whether bringing `target` (an object tagged "TargetPoint") into this zone counts it.
  virtual bool Counts(const engine::Transform& target) const = 0;
  /// World point a carried target must reach: the zone's own position.
  engine::Vector3 GoalCentre() const;
};

/// Where `target` must be brought to count, in the run now live: the centre of the first zone that
/// counts it once carried there, else its own place.
engine::Vector3 GoalOf(const engine::Transform& target);
/// Whether a zone counts `target` once carried into it (it counts nowhere else).
bool IsCarried(const engine::Transform& target);

}  // namespace game

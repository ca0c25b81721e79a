#pragma once
// A goal marker built of loose blocks and pillars: Init stacks them back where they stood at wake
// and holds them still; Touch lets physics have them and blows them apart from behind the flag.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace framework {

class GoalFlag final : public engine::Component {
 public:
  static constexpr float kExplosionForce = 200.0f;
  static constexpr float kExplosionRadius = 50.0f;
  /// The push comes from this far behind the flag (world units along -Z).
  static constexpr float kExplosionBehind = 1.0f;

  // [scene data]
  engine::Ref<engine::Transform> blockParent;          ///< its descendants' rigid bodies are the blocks; default none
  std::vector<engine::Ref<engine::Rigidbody>> pillars;  ///< default none

  // [run-time state]
  std::vector<engine::Ref<engine::Rigidbody>> blocks;  ///< collected at wake
  std::vector<engine::Vector3> blockInitPositions;     ///< local positions at wake
  std::vector<engine::Vector3> pillarInitPositions;    ///< local positions at wake; (0, 0, 0) for a missing pillar

  /// Every block, then every pillar: held still (kinematic) at its starting place, unrotated.
  void Init();
  /// Every block, then every pillar: released to physics and pushed apart.
  void Touch();

  void Awake() override;
};

}  // namespace framework

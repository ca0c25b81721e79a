#pragma once
// Scene data for the physics of a scene: gravity and which layers never collide. Applied to the
// current PhysicsSystem when it is enabled.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class PhysicsSettings final : public Component {
 public:
  /// units/s^2, default (0, -9.81, 0)
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  /// pairs of layer names (or numbers as text) that pass through each other, default none
  std::vector<std::vector<std::string>> ignoredLayerPairs;

  void OnEnable() override;
};

}  // namespace engine

#pragma once
// Turns a bone, and optionally its parents with their own weights, so that the bone's forward axis
// points at a look target. Switching it off fades the turn out at weightSpeed instead of snapping.
// The turn is laid over whatever pose the bones have when the IkSystem runs it (after the chain
// solvers): a rotation someone else wrote since the last solve becomes the new base pose.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"

namespace engine {

class LookAtSolver final : public Component {
 public:
  Ref<Transform> target;                  ///< the point looked at; none: no turn
  bool on = true;                         ///< looking; off fades the turn out, default true
  float weight = 1.0f;                    ///< 0-1 share of the full turn while on, default 1
  float weightSpeed = 4.0f;               ///< weight change per second towards on/off, <= 0 jumps, default 4
  Vector3 forwardAxis{0.0f, 0.0f, 1.0f};  ///< the bone's local axis that looks, default +Z
  std::vector<float> chainWeights{1.0f};  ///< 0-1 per bone: [0] the bone itself, [1] its parent, ...; default {1}

  void SetOn(bool value) { on = value; }
  void TurnOn() { on = true; }
  void TurnOff() { on = false; }
  /// The look target transform, or null.
  Transform* Target() const { return target.Get(); }
  /// The weight in use now, between 0 and weight, moving as the solver is switched on and off.
  float CurrentWeight() const { return current_; }

  /// Advances the fade by deltaTime seconds and lays the turn over the bones' pose.
  void Solve(float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class IkSystem;
  struct BoneState {
    Quaternion base;     // the pose under the turn
    Quaternion written;  // what the last solve wrote, to tell our write from someone else's
  };
  std::vector<Transform*> bones_;  // scratch of one solve: the top parent first, the bone last
  std::vector<BoneState> states_;  // the bone first, then its parents
  float current_ = -1.0f;          // negative until the first solve starts it at its goal
  uint64_t system_ = 0;  // serial of the IkSystem whose list has this
  bool warnedShort_ = false;
};

}  // namespace engine

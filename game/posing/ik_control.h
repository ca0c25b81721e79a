#pragma once
// One limb chain of a posable rig. Sits on the chain's end, beside the engine's ChainSolver (whose
// target is `handle`) and LookAtSolver. It solves nothing itself: it keeps the handle within reach
// of a pivot and above the "Ground" layer while its knob drags it, places the solver's pole at a
// fixed angle to the limb every frame, and wires its knob to the knobs of the controls below it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"

namespace engine {
class ChainSolver;
class LookAtSolver;
}  // namespace engine

namespace game {

class IKHandleUI;

/// What the last ground probe found (no collider kept: the record outlives the frame).
struct GroundHit {
  bool found = false;
  engine::Vector3 point;   ///< world contact point on the ground collider
  engine::Vector3 normal;  ///< unit surface normal there
  float distance = 0.0f;   ///< world units the probe sphere travelled
};

class IKControl final : public engine::Component {
 public:
  // [scene data]
  bool use = true;    ///< false: pressing this chain's knob starts no drag; default true
  bool root = false;  ///< true: collects every active control of its object and below into children on wake
  std::vector<engine::Ref<IKControl>> children;              ///< handles that follow this one; itself is skipped
  std::vector<engine::Ref<IKControl>> fixLookIkControlList;  ///< look-at solvers held off while this is dragged
  engine::Ref<engine::Transform> center;                     ///< the joint the limb turns about; none by default
  engine::Vector3 centerOffset;                              ///< world units added to center for the pivot, default 0
  engine::Ref<engine::Transform> handle;                     ///< the chain's target that the player moves
  engine::Ref<engine::Transform> handlePoint;  ///< where the knob sits; none: this control's own transform
  float minLength = 0.0f;             ///< world units, nearest the handle may come to the pivot in XY, default 0
  float maxLength = 0.5f;             ///< world units, farthest in XY, and the knob's ring radius base, default 0.5
  float uiPosRatio = 1.0f;            ///< not exactly 1 (with a center): knob on a ring of maxLength x this, default 1
  float AdditionalPoleAngle = 90.0f;  ///< degrees the pole is turned ahead of the limb's direction, default 90
  /// world units the handle, dragged or carried by a leading knob, keeps clear of other people's
  /// keep-outs (KeepOut) in XY; 0 goes through them; default 0.08 (a hand)
  float keepOutClearance = 0.08f;

  // [run-time state]
  engine::Ref<engine::Transform> cachedTransform;
  engine::Ref<engine::ChainSolver> chainSolver;
  engine::Ref<engine::LookAtSolver> lookSolver;
  engine::Ref<IKHandleUI> handleUI;
  engine::Vector3 pivot;         ///< world; origin until a center is seen
  engine::Vector3 centerToSelf;  ///< world offset of this control from its center
  float boneAngle = 0.0f;        ///< degrees, direction of centerToSelf in XY
  engine::Quaternion poleRotation;
  engine::Vector3 poleOffset;  ///< from the center, z always 0

  // [shared by every control for the run; reset when it ends]
  /// "Ground" layer mask, set by the first control with a center.
  static inline engine::RunStatic<uint32_t> groundMask{0};
  static inline engine::RunStatic<engine::Ray> groundRay{engine::Vector3::Zero(), engine::Vector3::Zero()};
  static inline engine::RunStatic<GroundHit> groundHit;

  static constexpr float kGroundLift = 0.15f;   ///< world units a handle rests above the ground
  static constexpr float kProbeRadius = 0.05f;  ///< world units
  static constexpr float kProbeRise = 1.0f;     ///< world units above the probed point the cast starts
  static constexpr float kProbeLength = 1.1f;   ///< world units the cast travels at most

  /// One drag step from the knob: clamps target into reach of the pivot in XY at the handle's
  /// depth, lifts it above the ground (growing dragOffset by the lift), and moves the handle there.
  void Drag(engine::Vector3& target, engine::Vector3& dragOffset);
  /// `target` moved out of other people's keep-outs by keepOutClearance (as it is when 0 or outside
  /// a run), within maxLength of the center where the push would take it farther: the last step
  /// of a drag, and of a follower's move when a leading knob carries it.
  engine::Vector3 KeptOut(engine::Vector3 target) const;
  /// The chain solver's pole, or null without a solver or a pole.
  engine::Transform* PoleTransform() const;
  /// handlePoint when set, else this control's own transform.
  engine::Transform* GetHandlePoint() const;
  /// Knob followers from children and the fix-look listeners (once, at start).
  void UpdateChildren();
  /// Rests the handle kGroundLift above ground found just below it, then re-solves the chain.
  void SnapHandleToGround();
  /// Puts the pole at the center's depth, at this control's distance, AdditionalPoleAngle ahead.
  void UpdatePole();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  /// The ground probe below `position`; fills groundHit.
  bool ProbeGround(engine::Vector3 position) const;
  bool warnedPole_ = false;
};

}  // namespace game

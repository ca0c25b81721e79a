#pragma once
// A follow-camera rig on a root with a fixed three-level hierarchy: the root follows a target on
// the chosen world axes, its first child (the anchor) is raised and tilted, and the anchor's
// first child carries the camera, pulled back along the anchor's view axis. After every frame
// the framing is rebuilt from height, angles, offset and length, so changing them at run time
// reframes on the next frame; Init goes back to the starting framing from the scene data.
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace framework {

/// Which world axes the rig's root follows its target along.
struct ChaseAxis {
  bool X = true;
  bool Y = true;
  bool Z = true;

  ChaseAxis() = default;
  ChaseAxis(bool x, bool y, bool z) : X(x), Y(y), Z(z) {}
  bool operator==(const ChaseAxis&) const = default;
};

class ChasingCameraUnit final : public engine::Component {
 public:
  // [scene data]
  float initHeight = 0.0f;        ///< world units the anchor is raised above the root; default 0
  engine::Vector3 initOffset;     ///< camera offset in the anchor's space, world units; default 0
  float initLength = 0.0f;        ///< world units the camera is pulled back along the anchor's -Z; default 0
  engine::Vector3 initAngles;     ///< anchor rotation, Euler degrees; default 0
  ChaseAxis chaseAxis;            ///< axes the root follows; default all three
  engine::Ref<engine::Transform> target;  ///< what the rig follows; none: it stays where it is

  // [run-time state]
  float height = 0.0f;
  engine::Vector3 offset;
  float length = 0.0f;
  engine::Vector3 angles;
  engine::Ref<engine::Transform> trans;
  engine::Ref<engine::Transform> anchor;
  engine::Ref<engine::Camera> cam;
  engine::Vector3 initPos;  ///< root position given to the last Init, world
  engine::Vector3 newPos;   ///< root position of the last chase step, world

  engine::Transform* Target() const { return target.Get(); }
  void SetTarget(engine::Transform* t) { target = t; }
  float Height() const { return height; }
  void SetHeight(float h) { height = h; }
  engine::Vector3 Offset() const { return offset; }
  void SetOffset(engine::Vector3 o) { offset = o; }
  float Length() const { return length; }
  void SetLength(float l) { length = l; }
  engine::Vector3 Angles() const { return angles; }
  void SetAngles(engine::Vector3 a) { angles = a; }

  /// Init with the last initPos.
  void Init() { Init(initPos); }
  /// Puts the root at `position` (world) and the framing back to the starting values.
  void Init(engine::Vector3 position);
  /// One chase step: the root takes the chosen axes of `position` at once (no smoothing).
  void ChaseTarget(engine::Vector3 position);

  /// Takes the hierarchy; a rig without anchor and camera logs one error and disables itself.
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// The rig is drawn following its target's drawn motion on the chased axes (a body drawn
  /// between physics steps takes the camera along); registered again when the target changes.
  void FollowDrawnTarget(const engine::Transform* t);

  engine::ObjectId drawnLeader_;
  ChaseAxis drawnAxes_;
};

}  // namespace framework

namespace engine {

/// {"X": true, "Y": false, "Z": true}; a flag left out keeps its default (true).
template <>
struct FieldCodec<framework::ChaseAxis> : detail::DefaultCopy<framework::ChaseAxis> {
  static bool Read(const DataValue& v, framework::ChaseAxis& out, ReadContext& ctx);
};

}  // namespace engine

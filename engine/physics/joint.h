#pragma once
// Base of the joint components: holds this object's Rigidbody to another one (or to the world).
// The joint is built once both bodies exist and rebuilt when either is rebuilt; a joint that
// breaks removes its component at the end of the frame.
#include <cstdint>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/joint_def.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class PhysicsSystem;

class Joint : public Component {
 public:
  /// default none: held to the world
  Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  Ref<Rigidbody> ConnectedBodyRef() const { return connectedBody_; }
  void SetConnectedBodyRef(Ref<Rigidbody> body) { SetConnectedBody(body.Get()); }
  /// in the object's own (scaled) space, default zero
  Vector3 Anchor() const { return anchor_; }
  void SetAnchor(Vector3 anchor);
  /// in the object's own space, default +X
  Vector3 Axis() const { return axis_; }
  void SetAxis(Vector3 axis);
  /// newtons, default never
  float BreakForce() const { return breakForce_; }
  void SetBreakForce(float force);
  /// default false
  bool EnableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  /// The joint in the physics world (null until both bodies exist).
  JointId Handle() const;
  /// The definition this component asks for, in body frames (without bodies filled in).
  JointDef Definition() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual JointType Kind() const = 0;
  /// Adds the type's own limits to the definition.
  virtual void Limits(JointDef& def) const = 0;
  /// Subclass setters call this so the joint is rebuilt with the new settings.
  void SettingsChanged();

 private:
  friend class PhysicsSystem;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{};
  Vector3 axis_{1.0f, 0.0f, 0.0f};
  float breakForce_ = std::numeric_limits<float>::infinity();
  bool enableCollision_ = false;

  // Kept by PhysicsSystem.
  JointId joint_{};
  uint64_t systemSerial_ = 0;
  bool broken_ = false;
  bool warnedNoBody_ = false;
};

}  // namespace engine

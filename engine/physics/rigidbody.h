#pragma once
// A body the simulation moves (dynamic) or code moves (kinematic). Its shape is the first enabled
// collider on the same object. Dynamic bodies write their placement back to the transform after
// every step; a placement set by code (transform or SetPosition) teleports the body.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/explosion.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class PhysicsSystem;

class Rigidbody final : public Component {
 public:
  /// kilograms, default 1
  float Mass() const { return mass_; }
  void SetMass(float kilograms);
  /// default true
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  /// default false; switching keeps the pose
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  /// exponential decay rate of velocity, 1/s, default 0
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  /// exponential decay rate of angular velocity, 1/s, default 0.05
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDrag);
  /// BodyConstraints bits, default none
  uint8_t Constraints() const { return constraints_; }
  void SetConstraints(uint8_t constraints);

  /// units/s
  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  /// degrees/s about each world axis
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 degreesPerSecond);

  /// The body's placement (equal to the transform's after each step).
  Vector3 Position() const;
  Quaternion Rotation() const;
  /// Teleports body and transform.
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  /// Kinematic: sweeps there in the next step, pushing what is in the way. Dynamic: teleports.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  /// The body in the physics system (null while disabled or without a physics system).
  BodyId Body() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  /// The live body, or null with a warning naming the call.
  BodyId Live(const char* call) const;
  BodyType WantedType() const { return isKinematic_ ? BodyType::Kinematic : BodyType::Dynamic; }

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  uint8_t constraints_ = kFreezeNone;

  // Kept by PhysicsSystem.
  BodyId body_{};
  uint64_t systemSerial_ = 0;
  uint64_t syncedVersion_ = 0;
  /// a kinematic body moved by MovePosition / MoveRotation writes its pose back after the step
  bool movedByBody_ = false;
  Ref<Collider> primary_;
  /// serial of the system whose update list holds this component
  uint64_t listedIn_ = 0;
};

}  // namespace engine

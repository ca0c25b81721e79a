#pragma once
// The physics server: bodies, joints, forces and queries behind generation-checked ids. Nothing of
// the simulation library shows here. Step() only buffers what happened; callers take the events
// afterwards, so no user code ever runs inside the simulation.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/body_def.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/explosion.h"
#include "engine/physics/joint_def.h"
#include "engine/physics/physics_events.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/shape_def.h"

namespace engine {

namespace detail {
struct WorldState;
}

/// Longest ray or sweep a query follows, world units; longer (or infinite) ones are cut here.
inline constexpr float kMaxQueryDistance = 10000.0f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// units/s^2, default (0, -9.81, 0)
  void SetGravity(Vector3 gravity);
  Vector3 Gravity() const;
  /// Pairs already touching are re-checked against the new table at the next step.
  void SetCollisionMatrix(const CollisionMatrix& matrix);
  const CollisionMatrix& Matrix() const;

  // ---- bodies (a stale or null id warns and reads as the zero value) ----
  /// Null id (with a warning) when the definition is unusable.
  BodyId CreateBody(const BodyDef& def);
  /// Pairs it touched get an Exit event; joints on it are destroyed. Stale ids are ignored.
  void DestroyBody(BodyId id);
  bool IsValid(BodyId id) const;
  size_t BodyCount() const;

  /// Replaces the body's shape, keeping its pose and motion.
  void SetShape(BodyId id, const ShapeDef& shape);
  /// Keeps the pose; a body that becomes static stops.
  void SetBodyType(BodyId id, BodyType type);
  BodyType GetBodyType(BodyId id) const;
  /// A disabled body leaves the world: its pairs get Exit events, queries miss it.
  void SetEnabled(BodyId id, bool enabled);
  bool IsEnabled(BodyId id) const;
  void SetLayer(BodyId id, int layer);
  int GetLayer(BodyId id) const;
  void SetTrigger(BodyId id, bool trigger);
  bool IsTrigger(BodyId id) const;
  void SetMaterial(BodyId id, PhysicsMaterial material);
  /// Whether two bodies pass through each other and never report (parts of one object).
  void SetIgnoreCollision(BodyId a, BodyId b, bool ignore);
  uint64_t GetUserData(BodyId id) const;

  /// The pose: where the body's owner stands (the shape's centre offset is applied inside).
  Vector3 GetPosition(BodyId id) const;
  Quaternion GetRotation(BodyId id) const;
  /// Teleport: the body is put there at once; a dynamic body keeps its velocity.
  void SetPose(BodyId id, Vector3 position, Quaternion rotation);
  /// Kinematic bodies sweep there during the next step and push what is in the way; other bodies
  /// teleport.
  void MovePose(BodyId id, Vector3 position, Quaternion rotation);
  /// World-space bounds of the shape (a point at the pose for a body without a shape).
  void GetBounds(BodyId id, Vector3& min, Vector3& max) const;

  void SetMass(BodyId id, float kilograms);
  float GetMass(BodyId id) const;
  void SetUseGravity(BodyId id, bool useGravity);
  bool GetUseGravity(BodyId id) const;
  /// Exponential decay rates, 1/s.
  void SetDrag(BodyId id, float drag);
  void SetAngularDrag(BodyId id, float angularDrag);
  /// BodyConstraints bits.
  void SetConstraints(BodyId id, uint8_t constraints);
  uint8_t GetConstraints(BodyId id) const;
  /// units/s
  Vector3 GetVelocity(BodyId id) const;
  void SetVelocity(BodyId id, Vector3 velocity);
  /// degrees/s about each world axis
  Vector3 GetAngularVelocity(BodyId id) const;
  void SetAngularVelocity(BodyId id, Vector3 degreesPerSecond);

  /// Only dynamic bodies respond; others are refused with a warning.
  void AddForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyId id, Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  /// Force and Impulse in N·m and N·m·s; VelocityChange in degrees/s; Acceleration in degrees/s^2.
  void AddTorque(BodyId id, Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes from the explosion's centre through the centre of mass; no turn.
  void AddExplosionForce(BodyId id, const ExplosionDef& explosion, ForceMode mode = ForceMode::Force);
  bool IsSleeping(BodyId id) const;
  void Sleep(BodyId id);
  void WakeUp(BodyId id);

  // ---- joints ----
  /// Null id (with a warning) when a body is missing, the same on both sides, or static.
  JointId CreateJoint(const JointDef& def);
  void DestroyJoint(JointId id);
  bool IsValid(JointId id) const;

  // ---- the step ----
  /// One step of `seconds` (> 0). Buffers contact phases and broken joints.
  void Step(float seconds);
  bool IsStepping() const;
  /// Moves the buffered contact events (in pair order, per step) into `out`, replacing its content.
  void TakeContactEvents(std::vector<ContactEvent>& out);
  void TakeJointBreaks(std::vector<JointBreakEvent>& out);

  // ---- queries (disabled bodies and bodies without a shape are never found) ----
  /// Bodies whose user data `accept` turns down are never found either; null (the default)
  /// turns down none. The body still simulates and reports contacts.
  void SetQueryAccept(QueryAccept accept);
  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                    LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Every body on the ray once, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                     LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  /// First body a moving sphere touches; point and normal are those of the contact.
  std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                       float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Bodies overlapping the volume, in id order.
  std::vector<BodyId> OverlapSphere(Vector3 center, float radius, LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<BodyId> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                                 LayerMask mask = kAllLayers,
                                 QueryTriggers triggers = QueryTriggers::Collide) const;

  /// Wireframes of shapes and joints for the renderer, appended to `out`.
  void CollectDebugLines(std::vector<DebugLine>& out) const;

 private:
  std::unique_ptr<detail::WorldState> state_;
};

}  // namespace engine

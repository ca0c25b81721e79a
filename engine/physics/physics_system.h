#pragma once
// Runs a PhysicsWorld for the objects of one Runtime: builds bodies for Rigidbody and Collider
// components, steps in the fixed phase (after FixedUpdate, before the sequences waiting for the
// step), writes dynamic placements back and then calls the contact callbacks on both objects.
// One per Runtime, which owns it (Runtime::AddSystem); components find it through their runtime.
#include <cstdint>
#include <vector>

#include "engine/core/display_poses.h"
#include "engine/core/runtime.h"
#include "engine/core/system_members.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class GameObject;

class PhysicsSystem {
 public:
  explicit PhysicsSystem(Runtime& runtime);
  /// Bodies go with the world; components left behind read as having none.
  ~PhysicsSystem();
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  uint64_t Serial() const { return serial_; }
  PhysicsWorld& World() { return world_; }
  const PhysicsWorld& World() const { return world_; }

  /// One physics step of `seconds`: moved transforms into bodies, the step, placements back into
  /// transforms, broken joints removed, then trigger and collision callbacks.
  void Simulate(float seconds);

  /// The collider a body carries, or null.
  Collider* ColliderOf(BodyId body) const;

  /// Raycasts, sphere casts and overlaps against this system's colliders.
  PhysicsQueries Queries() const { return PhysicsQueries(this); }

  // ---- called by the physics components ----
  /// The system of the component's runtime, warning once per process when a component of the
  /// scene finds none.
  static PhysicsSystem* Joining(const Component& component);
  /// Re-derives which bodies the object's enabled Rigidbody and colliders need, and builds them.
  void Rebuild(GameObject& object);
  /// A component left the simulation (disabled, deactivated or destroyed): its pairs end at once.
  void Leave(Collider& collider);
  void Leave(Rigidbody& rigidbody);
  void Leave(Joint& joint);
  void ShapeChanged(Collider& collider);
  /// The Rigidbody's transform was set by code: the body jumps there now.
  void Teleport(Rigidbody& rigidbody);
  /// A joint was enabled or its settings changed: it is (re)built as soon as its bodies exist.
  void JointChanged(Joint& joint);

 private:
  void ReleaseBody(Rigidbody& rb);
  void ReleaseBody(Collider& c);
  void BuildBody(Rigidbody& rb, Collider* primary);
  void BuildBody(Collider& c, BodyType type);
  void BuildJoint(Joint& joint);
  void PushTransforms();
  void PullTransforms();
  void RemoveBrokenJoints();
  /// Delivers the buffered events (exits from bodies that left, or a step's events).
  void DeliverEvents();
  void Deliver(const ContactEvent& e);

  Runtime& runtime_;
  PhysicsWorld world_;
  uint64_t serial_;
  Runtime::HookId hook_ = 0;
  // Bodies built by this system are listed once (and stay listed while disabled).
  SystemMembers<Rigidbody, &Rigidbody::listedIn_> rigidbodies_{serial_};
  SystemMembers<Collider, &Collider::listedIn_> colliders_{serial_};
  SystemMembers<Joint, &Joint::systemSerial_> joints_{serial_};
  std::vector<JointBreakEvent> breaks_;
  std::vector<std::pair<int, Rigidbody*>> pulled_;
  std::vector<Pose> before_;  ///< of each pulled body, for the display poses
};

}  // namespace engine

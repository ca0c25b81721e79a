#pragma once
// The server's insides: the simulation objects plus our records of bodies and joints.
// Internal to engine/physics (its tests may include it).
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/detail/body_record.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/debug_drawer.h"
#include "engine/physics/detail/overlap_filter.h"
#include "engine/physics/physics_events.h"

namespace engine::detail {

/// Friction, bounciness and rolling friction of the material into the simulation body.
void ApplyMaterial(btRigidBody& b, const PhysicsMaterial& m);

struct WorldState {
  WorldState();
  ~WorldState();
  WorldState(const WorldState&) = delete;
  WorldState& operator=(const WorldState&) = delete;

  /// The record behind a live id, or null with a warning that names the call.
  BodyRecord* Find(BodyId id, std::string_view call) const;
  /// False, with a warning, while a step runs: nothing may change the world then.
  bool Mutable(std::string_view call) const;

  /// Pushes flags, mass, damping, locks and material of the record into its simulation body.
  void ApplyBodySettings(BodyRecord& r);
  void AddToWorld(BodyRecord& r);
  void RemoveFromWorld(BodyRecord& r);
  /// Removes and re-adds so the broadphase re-filters the body's pairs.
  void Refilter(BodyRecord& r);
  /// Puts each joint of the body in the solver exactly while both its bodies are enabled.
  void SyncJoints(const BodyRecord& r);
  /// Removes the joint everywhere; `j` is gone afterwards.
  void DestroyJointRecord(JointRecord& j);

  btTransform PoseOf(const BodyRecord& r) const { return r.body->getWorldTransform() * r.local.inverse(); }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  CollisionMatrix matrix;
  OverlapFilter filter;
  DebugDrawer drawer;

  mutable HandlePool<BodyTag, std::unique_ptr<BodyRecord>> bodies;
  mutable HandlePool<JointTag, std::unique_ptr<JointRecord>> joints;
  ContactTracker tracker;
  std::vector<ContactEvent> events;
  std::vector<JointBreakEvent> breaks;
  bool stepping = false;
  QueryAccept queryAccept = nullptr;
  /// seconds of the last step; breaking thresholds are impulses per step, so they follow it
  float lastStep = 0.0f;
  int breakableJoints = 0;
};

}  // namespace engine::detail

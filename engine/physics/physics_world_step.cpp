// The step: advance the simulation, then read its manifolds and joints into buffered events.
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using detail::BodyRecord;
using detail::FromBt;
using detail::JointRecord;

namespace {

// Closer than this (world units) counts as touching; absorbs the solver's resting jitter.
constexpr float kTouchDistance = 0.001f;

// Velocity of the body's material at a world point: the linear part plus spin cross lever arm. A
// body at rest spinning at (0, 0, 2) rad/s, with the point 3 units along x from its centre, gives
// (0, 6, 0).
btVector3 VelocityAt(const BodyRecord& r, const btVector3& point) {
  return r.stepLinearVelocity + r.stepAngularVelocity.cross(point - r.body->getCenterOfMassPosition());
}

// Has to run before the simulation step, since the solver changes velocities as it resolves
// contacts. A ball landing at 5 units/s may already be at rest afterwards, and its contact event
// would then report no impact speed.
void RecordStepVelocities(detail::WorldState& s) {
  btAlignedObjectArray<btRigidBody*>& moving = s.world.getNonStaticRigidBodies();
  for (int i = 0; i < moving.size(); ++i) {
    BodyRecord* r = detail::RecordOf(moving[i]);
    r->stepLinearVelocity = moving[i]->getLinearVelocity();
    r->stepAngularVelocity = moving[i]->getAngularVelocity();
  }
}

void ReadManifolds(detail::WorldState& s) {
  btDispatcher& dispatcher = s.dispatcher;
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    // Distance is negative where shapes penetrate, so the smallest is the deepest. With 0.002,
    // -0.01 and 0 the second point is chosen. If even the deepest is beyond kTouchDistance, no
    // point touches and the manifold is skipped.
    int deepest = 0;
    for (int p = 1; p < points; ++p)
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
    const btManifoldPoint& pt = m->getContactPoint(deepest);
    if (pt.getDistance() > kTouchDistance) continue;
    const BodyRecord* a = detail::RecordOf(m->getBody0());
    const BodyRecord* b = detail::RecordOf(m->getBody1());
    if (!a || !b) continue;
    ContactEvent& touch = s.tracker.Report();
    touch.trigger = a->Trigger() || b->Trigger();
    touch.a = a->id;
    touch.b = b->id;
    touch.userDataA = a->userData;
    touch.userDataB = b->userData;
    // Trigger events carry only the ids and user data. For solid contacts the velocity is that of
    // a relative to b, and the normal points from b towards a.
    if (!touch.trigger) {
      const btVector3& at = pt.getPositionWorldOnB();
      const btVector3 velocity = VelocityAt(*a, at) - VelocityAt(*b, at);
      touch.point = FromBt(at);
      touch.normal = FromBt(pt.m_normalWorldOnB);
      touch.relativeVelocity = FromBt(velocity);
    }
  }
}

void ReadBrokenJoints(detail::WorldState& s) {
  std::vector<JointId> broken;
  // The library disables a constraint whose impulse passes its threshold, and that is the sign of
  // a break looked for here. Ids are gathered first so that no record is destroyed while ForEach
  // is still walking them.
  s.joints.ForEach([&](JointId id, std::unique_ptr<JointRecord>& j) {
    if (j->inWorld && !j->constraint->isEnabled()) broken.push_back(id);
  });
  for (JointId id : broken) {
    JointRecord& j = **s.joints.Get(id);
    s.breaks.push_back({.joint = id, .body = j.def.body, .connectedBody = j.def.connectedBody, .force = j.def.breakForce});
    Log::Info("physics: joint {} broke (break force {} N)", id.index, j.def.breakForce);
    s.DestroyJointRecord(j);
  }
}

}  // namespace

void PhysicsWorld::Step(float seconds) {
  detail::WorldState& s = *state_;
  if (!s.Mutable("Step")) return;
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
    Log::Warn("PhysicsWorld::Step: the step must be a finite number of seconds above zero, got {}", seconds);
    return;
  }
  s.stepping = true;
  // The library compares impulses, not forces, so the threshold depends on the step length: 500 N
  // over 0.02 s is 10 N s. It is recomputed only when the length changes, and joints with an
  // infinite break force are left out.
  if (seconds != s.lastStep && s.breakableJoints > 0) {
    s.joints.ForEach([&](JointId, std::unique_ptr<JointRecord>& j) {
      if (std::isfinite(j->def.breakForce)) j->constraint->setBreakingImpulseThreshold(j->def.breakForce * seconds);
    });
  }
  s.lastStep = seconds;
  // No sub-steps: one call is one step of exactly `seconds`, so runs repeat.
  RecordStepVelocities(s);
  s.world.stepSimulation(seconds, 0, seconds);
  ReadManifolds(s);
  s.tracker.Finish(s.events);
  if (s.breakableJoints > 0) ReadBrokenJoints(s);
  s.stepping = false;
}

bool PhysicsWorld::IsStepping() const { return state_->stepping; }

void PhysicsWorld::TakeContactEvents(std::vector<ContactEvent>& out) {
  // Cleared before the swap, or the caller's old events would go back into the world as new ones.
  // The world is left with an empty buffer that keeps the caller's capacity.
  out.clear();
  out.swap(state_->events);
}

void PhysicsWorld::TakeJointBreaks(std::vector<JointBreakEvent>& out) {
  out.clear();
  out.swap(state_->breaks);
}

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& out) const {
  // The drawer writes to `out` only between these two Target calls. Resetting it keeps no pointer
  // to the caller's vector.
  state_->drawer.Target(&out);
  state_->world.debugDrawWorld();
  state_->drawer.Target(nullptr);
}

}  // namespace engine

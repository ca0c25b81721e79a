/*
 * Awake records where the blocks and pillars stand, and after that Init and Touch can alternate
 * freely, Init putting back what Touch scattered. Places are matched to bodies by index, so
 * reordering either list after wake would send bodies to each other's places.
 */
#include "framework/world/goal_flag.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace framework {

namespace {

void PutBack(const std::vector<engine::Ref<engine::Rigidbody>>& bodies, const std::vector<engine::Vector3>& places) {
  // Pillars set by code after wake have no starting place and stay where they are.
  for (size_t i = 0; i < bodies.size() && i < places.size(); ++i) {
    engine::Rigidbody* body = bodies[i].Get();
    if (!body) continue;
    // Physics lets go of the body before it is moved.
    body->SetIsKinematic(true);
    body->GetTransform().SetLocalPosition(places[i]);
    body->GetTransform().SetLocalRotation({});
  }
}

void Release(const std::vector<engine::Ref<engine::Rigidbody>>& bodies, engine::Vector3 center) {
  for (const engine::Ref<engine::Rigidbody>& ref : bodies) {
    engine::Rigidbody* body = ref.Get();
    if (!body) continue;
    // Forces act only on a body that is not kinematic, so the release comes before the push.
    body->SetIsKinematic(false);
    body->AddExplosionForce(GoalFlag::kExplosionForce, center, GoalFlag::kExplosionRadius);
  }
}

std::vector<engine::Vector3> LocalPositions(const std::vector<engine::Ref<engine::Rigidbody>>& bodies) {
  std::vector<engine::Vector3> places;
  places.reserve(bodies.size());
  // A missing body still gets an entry, which keeps the later indices in step.
  for (const engine::Ref<engine::Rigidbody>& ref : bodies)
    places.push_back(ref ? ref->GetTransform().LocalPosition() : engine::Vector3{});
  return places;
}

}  // namespace

void GoalFlag::Awake() {
  blocks.clear();
  if (engine::Transform* parent = blockParent.Get()) {
    std::vector<engine::Rigidbody*> found;
    parent->Owner().GetComponentsInChildren(found, true);
    // A body on blockParent itself is left out, since moving it would carry all the blocks along.
    for (engine::Rigidbody* body : found)
      if (&body->GetTransform() != parent) blocks.emplace_back(body);
  } else {
    engine::Log::Warn("GoalFlag on '{}' has no blockParent; it has no blocks", Name());
  }
  blockInitPositions = LocalPositions(blocks);
  pillarInitPositions = LocalPositions(pillars);
  engine::Log::Debug("GoalFlag");
}

void GoalFlag::Init() {
  PutBack(blocks, blockInitPositions);
  PutBack(pillars, pillarInitPositions);
}

void GoalFlag::Touch() {
  // The shift is along world Z whichever way the flag is turned: a flag at (4, 0, 10) is pushed
  // from (4, 0, 9).
  const engine::Vector3 center = GetTransform().Position() + engine::Vector3{0.0f, 0.0f, -kExplosionBehind};
  Release(blocks, center);
  Release(pillars, center);
}

}  // namespace framework

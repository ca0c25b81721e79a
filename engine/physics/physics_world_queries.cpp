// Queries: rays, sphere sweeps and volume overlaps, each filtered by layer mask and trigger choice.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/finite.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using detail::BodyRecord;
using detail::FromBt;
using detail::QueryFilter;
using detail::ToBt;

namespace {

/// A result callback of the library that only looks at bodies the query's filter accepts.
template <typename Base>
struct Filtered : Base {
  // Takes the filter first and forwards the remaining arguments to the library callback's own
  // constructor, so a ClosestRay is built from a filter, a start and an end.
  template <typename... Args>
  explicit Filtered(QueryFilter f, Args&&... args) : Base(std::forward<Args>(args)...), filter(f) {}
  // Replaces the library's test of collision groups, so the filter alone decides. The library asks
  // this before it tests the shape, and a refused body never reaches addSingleResult.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  QueryFilter filter;
};

using ClosestRay = Filtered<btCollisionWorld::ClosestRayResultCallback>;

// Gathers crossings in the order the library finds them, which is not by distance, and leaves
// `point` unset. RaycastAll sorts them, drops repeats and fills in the points.
struct AllRays final : Filtered<btCollisionWorld::RayResultCallback> {
  AllRays(QueryFilter f, float len) : Filtered(f), length(len) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
    const btCollisionObject* object = hit.m_collisionObject;
    // A normal in the object's own frame is turned by the basis only. It is a direction, so the
    // object's position must not be added.
    const btVector3 normal = normalInWorldSpace ? hit.m_hitNormalLocal
                                                : object->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
    const BodyRecord* r = detail::RecordOf(object);
    // The library reports how far along the ray a hit lies as a fraction from 0 to 1. On a ray of
    // length 40, a fraction of 0.25 gives a distance of 10.
    hits.push_back({.body = r->id, .normal = FromBt(normal), .distance = hit.m_hitFraction * length, .userData = r->userData});
    // Keep the whole ray: every hit is wanted, not only the nearest.
    return m_closestHitFraction;
  }
  float length;
  std::vector<RaycastHit> hits;
};

struct ClosestSweep final : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
  ClosestSweep(QueryFilter f, const btVector3& from, const btVector3& to) : Filtered(f, from, to) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
    // A sphere that starts inside a collider does not hit it, as a ray from inside does not.
    if (hit.m_hitFraction <= 0) return m_closestHitFraction;
    // The base class records the hit and lowers m_closestHitFraction to it, so later candidates
    // must be nearer. The early return above leaves the limit as it was, which lets a collider
    // farther along still be found.
    return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
  }
};

// Collects the other body of each contact with the probe. Nothing is filtered for repeats here:
// two shapes touching at several points add the same id several times.
struct Overlaps final : Filtered<btCollisionWorld::ContactResultCallback> {
  Overlaps(QueryFilter f, const btCollisionObject* probe) : Filtered(f), self(probe) {}
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // The probe can arrive as either side of the pair, so it is recognised by its address. It has
    // no body record of its own, and the record must come from the other side.
    const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
    found.push_back(detail::RecordOf(other)->id);
    return 0;
  }
  const btCollisionObject* self;
  std::vector<BodyId> found;
};

/// Checks a cast's arguments; false (with a warning) when they cannot describe a cast.
bool CastArgs(std::string_view call, Vector3 origin, Vector3& direction, float& maxDistance) {
  const Vector3 unit = direction.Normalized();
  // NaN needs its own test because `NaN < 0` is false. An infinite distance is let through on
  // purpose, to be clamped below.
  if (!detail::IsFinite(origin) || unit == Vector3::Zero() || std::isnan(maxDistance) || maxDistance < 0.0f) {
    Log::Warn("PhysicsWorld::{}: needs a finite origin, a non-zero direction and a distance of 0 or more", call);
    return false;
  }
  // Both references are written back, and callers must build the ray from the new values.
  // Direction (0, 0, 5) with distance 10 becomes (0, 0, 1), so the ray ends 10 units away and not
  // 50, and fraction times distance is in world units.
  direction = unit;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  return true;
}


/// Bodies touching `shape` placed at `where`, each once, in id order.
std::vector<BodyId> Overlapping(btCollisionWorld& world, btCollisionShape& shape, const btTransform& where,
                                QueryFilter filter) {
  // The probe is never added to the world; contactTest takes it directly. It only points at
  // `shape`, which the caller must keep alive until this returns.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(where);
  Overlaps overlaps(filter, &probe);
  world.contactTest(&probe, overlaps);
  std::vector<BodyId>& ids = overlaps.found;
  // std::unique removes only neighbouring repeats, so the sort has to come first: indices 3, 1, 3
  // become 1, 3, 3 and then 1, 3.
  std::sort(ids.begin(), ids.end(), [](BodyId l, BodyId r) { return l.index < r.index; });
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  // `ids` is a reference to a member of a local, which the language does not move from by itself.
  // Without std::move the vector would be copied.
  return std::move(ids);
}

// Built anew for each query from the world's current accept hook, so a hook set by SetQueryAccept
// applies from the next query on.
QueryFilter Filter(const detail::WorldState& state, LayerMask mask, QueryTriggers triggers) {
  return {mask, triggers == QueryTriggers::Collide, state.queryAccept};
}

}  // namespace

void PhysicsWorld::SetQueryAccept(QueryAccept accept) { state_->queryAccept = accept; }

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
  if (!CastArgs("Raycast", origin, direction, maxDistance)) return std::nullopt;
  const btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
  // The callback needs the same two ends as rayTest, because it works out the hit point by
  // interpolating between them.
  ClosestRay ray(Filter(*state_, mask, triggers), from, to);
  state_->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  const BodyRecord* r = detail::RecordOf(ray.m_collisionObject);
  return RaycastHit{.body = r->id,
                    .point = FromBt(ray.m_hitPointWorld),
                    .normal = FromBt(ray.m_hitNormalWorld.normalized()),
                    .distance = ray.m_closestHitFraction * maxDistance,
                    .userData = r->userData};
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
  if (!CastArgs("RaycastAll", origin, direction, maxDistance)) return {};
  AllRays ray(Filter(*state_, mask, triggers), maxDistance);
  state_->world.rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), ray);
  std::vector<RaycastHit>& hits = ray.hits;
  // Nearest first. Equal distances fall back to the body index, so the result does not depend on
  // the order in which the library reported the hits.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& l, const RaycastHit& r) {
    return l.distance != r.distance ? l.distance < r.distance : l.body.index < r.body.index;
  });
  // A mesh can be crossed at several triangles; its nearest crossing stands for it.
  std::vector<RaycastHit> unique;
  for (RaycastHit& h : hits) {
    // As the list is sorted, the first entry of a body is its nearest. Body 4 at 2, body 7 at 3
    // and body 4 at 5 come out as body 4 at 2 and body 7 at 3. The search is linear for each hit,
    // so the cost grows with hits times distinct bodies.
    if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.body == h.body; })) {
      h.point = origin + direction * h.distance;
      h.normal = h.normal.Normalized();
      unique.push_back(h);
    }
  }
  return unique;
}

// The distance returned is how far the sphere's centre travels before it touches, while `point`
// lies on the surface touched. A sphere of radius 1 sent straight at a wall 10 units away reports
// about 9.
std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   LayerMask mask, QueryTriggers triggers) const {
  if (!CastArgs("SphereCast", origin, direction, maxDistance)) return std::nullopt;
  // Written as a negated comparison so that NaN is refused too; the second test refuses infinity.
  if (!(radius > 0.0f) || !std::isfinite(radius)) {
    Log::Warn("PhysicsWorld::SphereCast: radius must be above zero, got {}", radius);
    return std::nullopt;
  }
  const btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
  ClosestSweep sweep(Filter(*state_, mask, triggers), from, to);
  btSphereShape sphere(radius);
  state_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), sweep);
  if (!sweep.hasHit()) return std::nullopt;
  const BodyRecord* r = detail::RecordOf(sweep.m_hitCollisionObject);
  return RaycastHit{.body = r->id,
                    .point = FromBt(sweep.m_hitPointWorld),
                    .normal = FromBt(sweep.m_hitNormalWorld.normalized()),
                    .distance = sweep.m_closestHitFraction * maxDistance,
                    .userData = r->userData};
}

std::vector<BodyId> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                QueryTriggers triggers) const {
  // Unlike SphereCast, a radius of 0 is allowed here. The negated comparison also turns away NaN.
  if (!detail::IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) {
    Log::Warn("PhysicsWorld::OverlapSphere: needs a finite centre and a radius of 0 or more");
    return {};
  }
  btSphereShape sphere(radius);
  return Overlapping(state_->world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), Filter(*state_, mask, triggers));
}

std::vector<BodyId> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                                             QueryTriggers triggers) const {
  if (!detail::IsFinite(center) || !detail::IsFinite(halfExtents) || halfExtents.x < 0 || halfExtents.y < 0 ||
      halfExtents.z < 0 || !detail::IsUsableRotation(rotation)) {
    Log::Warn("PhysicsWorld::OverlapBox: needs a finite centre, half extents of 0 or more and a rotation");
    return {};
  }
  // The library's box is built from half extents as well, so they pass through unscaled: (1, 2, 1)
  // is a box measuring 2 by 4 by 2.
  btBoxShape box(ToBt(halfExtents));
  return Overlapping(state_->world, box, ToBt(center, rotation), Filter(*state_, mask, triggers));
}

}  // namespace engine

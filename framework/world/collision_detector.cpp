/*
 * Each Update empties the result slots, runs one physics overlap query and turns its outcome into
 * events, so listeners hear what overlaps now, not what entered or left. Awake has to run first,
 * because the length it gives collisionResults also caps how many colliders one query can report.
 * The point tests at the end work from transforms and sizes alone and neither read nor change the
 * probe results.
 */
#include "framework/world/collision_detector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace framework {

namespace {

engine::Vector3 Abs(engine::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// With half at 0 the inclusive test accepts only p == 0 and the strict one accepts nothing.
bool Within(float p, float half, bool inclusive) { return inclusive ? -half <= p && p <= half : -half < p && p < half; }

}  // namespace

void CollisionDetector::Awake() {
  trans = &GetTransform();
  if (resultLength < 1) {
    // An empty result array would find nothing for ever, and a negative one cannot be made.
    engine::Log::Warn("CollisionDetector on '{}': resultLength {} is below 1; 1 is used", Name(), resultLength);
    resultLength = 1;
  }
  collisionResults.assign(static_cast<size_t>(resultLength), nullptr);
  detectPlayer = false;
}

void CollisionDetector::Clear() {
  detectedCollision_ = false;
  std::fill(collisionResults.begin(), collisionResults.end(), nullptr);
}

bool CollisionDetector::DetectCollision() {
  const engine::Transform& t = GetTransform();
  const engine::Vector3 center = t.TransformPoint(centerOffset);
  // Mirrored objects probe the same volume: sizes count by their magnitude.
  const engine::Vector3 scale = Abs(t.LossyScale());
  std::vector<engine::Collider*> found;
  switch (shape) {
    case CollisionDetectorShape::Box:
      // Half the scaled size is passed: size (2, 4, 2) at scale (1, 0.5, -1) gives (1, 1, 1).
      found = engine::Physics::Queries().OverlapBox(center, engine::Vector3::Scale(scale, Abs(size)) * 0.5f,
                                                    t.Rotation(), layerMask.value);
      break;
    case CollisionDetectorShape::Sphere:
      found = engine::Physics::Queries().OverlapSphere(center, std::fabs(radius) * scale.x, layerMask.value);
      break;
    default:
      return false;
  }
  // Hits beyond the slots are dropped in the query's order: 8 hits with 5 slots lose the last 3.
  const size_t n = std::min(found.size(), collisionResults.size());
  for (size_t i = 0; i < n; ++i) collisionResults[i] = found[i];
  return n > 0;
}

void CollisionDetector::Update() {
  // DetectCollision writes only as many slots as it has hits, so colliders from the last frame
  // would stay behind without this.
  std::fill(collisionResults.begin(), collisionResults.end(), nullptr);
  detectedCollision_ = DetectCollision();
  if (!detectedCollision_) {
    OnDetectNothing.Invoke();
    detectPlayer = false;
    return;
  }
  for (const engine::Ref<engine::Collider>& entry : collisionResults) {
    engine::Collider* c = entry.Get();
    if (!c) continue;
    OnDetectCollision.Invoke(&c->Owner());
    // Set after the event, so the listener for the first hit still sees the value the previous
    // frame left.
    detectPlayer = true;
  }
}

bool CollisionDetector::CheckInsideDetector(engine::Vector3 pos, bool checkX, bool checkY, bool checkZ) const {
  const engine::Transform& t = GetTransform();
  const engine::Vector3 c = t.Position() + centerOffset;
  const engine::Vector3 s = engine::Vector3::Scale(t.LossyScale(), size);
  const bool check[3] = {checkX, checkY, checkZ};
  for (int axis = 0; axis < 3; ++axis) {
    // A negative half would swap the two bounds and reject every point; scale -2 with size 3 gives
    // 3.
    const float half = std::fabs(s[axis]) * 0.5f;
    if (check[axis] && (pos[axis] < c[axis] - half || pos[axis] > c[axis] + half)) return false;
  }
  return true;
}

bool CollisionDetector::PointInOABB(engine::Vector3 point, const engine::BoxCollider& box) {
  // The inverse transform takes out rotation and scale, so the unscaled size is the right measure.
  const engine::Vector3 p = box.GetTransform().InverseTransformPoint(point) - box.Center();
  const engine::Vector3 size = box.Size();
  for (int axis = 0; axis < 3; ++axis)
    if (!Within(p[axis], size[axis] * 0.5f, false)) return false;
  return true;
}

bool CollisionDetector::PointInOABB(engine::Vector3 point, bool checkX, bool checkY, bool checkZ) const {
  const engine::Vector3 p = GetTransform().InverseTransformPoint(point) - centerOffset;
  const bool check[3] = {checkX, checkY, checkZ};
  for (int axis = 0; axis < 3; ++axis)
    if (check[axis] && !Within(p[axis], size[axis] * 0.5f, true)) return false;
  return true;
}

}  // namespace framework

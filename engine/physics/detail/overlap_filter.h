#pragma once
// Decides which pairs of bodies the broadphase keeps: the layer matrix, plus the rule that a pair
// needs something that can move and react. Internal to engine/physics (its tests may include it).
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/collision_matrix.h"
#include "engine/physics/detail/body_record.h"

namespace engine::detail {

/// True when the two bodies may touch and report: layers collide, not both static, at least one
/// dynamic unless one is a trigger, both have a shape.
bool PairWanted(const BodyRecord& a, const BodyRecord& b, const CollisionMatrix& matrix);

class OverlapFilter final : public btOverlapFilterCallback {
 public:
  explicit OverlapFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const CollisionMatrix& matrix_;
};

/// What a query accepts: a layer mask, whether triggers count, and the world's own say by user data.
struct QueryFilter {
  LayerMask mask = kAllLayers;
  bool triggers = true;
  QueryAccept accept = nullptr;

  bool Accepts(const btCollisionObject* object) const {
    const BodyRecord* r = RecordOf(object);
    return r && r->HasShape() && ((mask >> r->layer) & 1u) && (triggers || !r->Trigger()) &&
           (!accept || accept(r->userData));
  }
};

}  // namespace engine::detail

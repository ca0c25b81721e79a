/*
 * Bullet's broadphase asks OverlapFilter about each new pair; it fetches both body records and
 * lets PairWanted decide from shape, layers and type.
 */
#include "engine/physics/detail/overlap_filter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

bool PairWanted(const BodyRecord& a, const BodyRecord& b, const CollisionMatrix& matrix) {
  if (!a.HasShape() || !b.HasShape()) return false;
  if (!matrix.Collides(a.layer, b.layer)) return false;
  // Must come before the trigger test, which would otherwise let a static trigger pair with static
  // scenery.
  if (a.type == BodyType::Static && b.type == BodyType::Static) return false;
  return a.type == BodyType::Dynamic || b.type == BodyType::Dynamic || a.Trigger() || b.Trigger();
}

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = RecordOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const auto* b = RecordOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  return a && b && a != b && PairWanted(*a, *b, matrix_);
}

}  // namespace engine::detail

#include "engine/physics/detail/debug_drawer.h"

#include "engine/core/log.h"
#include "engine/physics/detail/bullet_math.h"

namespace engine::detail {

void DebugDrawer::drawLine(const btVector3& from, const btVector3& to, const btVector3& color) {
  if (out_) out_->push_back({FromBt(from), FromBt(to), Color(color.x(), color.y(), color.z())});
}

void DebugDrawer::drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance, int,
                                   const btVector3& color) {
  // A contact shows as its normal, as long as the gap (at least 5 cm so it stays visible).
  drawLine(point, point + normal * btMax(btScalar(0.05), btFabs(distance)), color);
}

void DebugDrawer::reportErrorWarning(const char* warning) { Log::Warn("physics: {}", warning); }

}  // namespace engine::detail

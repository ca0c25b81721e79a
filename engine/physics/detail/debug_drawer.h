#pragma once
// Collects the simulation's wireframe drawing as plain lines. Internal to engine/physics.
#include <LinearMath/btIDebugDraw.h>

#include <vector>

#include "engine/physics/physics_events.h"

namespace engine::detail {

class DebugDrawer final : public btIDebugDraw {
 public:
  /// Lines go here until the next Target call.
  void Target(std::vector<DebugLine>* out) { out_ = out; }

  void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override;
  void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance, int lifeTime,
                        const btVector3& color) override;
  void reportErrorWarning(const char* warning) override;
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int mode) override { mode_ = mode; }
  int getDebugMode() const override { return mode_; }

 private:
  std::vector<DebugLine>* out_ = nullptr;
  int mode_ = DBG_DrawWireframe | DBG_DrawConstraints | DBG_DrawConstraintLimits | DBG_DrawContactPoints;
};

}  // namespace engine::detail

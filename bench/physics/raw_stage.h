#pragma once
// The benchmark baseline: the stage scene built straight on Bullet, as a programmer would without
// our server, stepped and scanned for touching pairs by hand.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/testing/stage_layout.h"

namespace bench {

class RawStage {
 public:
  explicit RawStage(const engine::testing::StageLayout& layout);
  ~RawStage();
  RawStage(const RawStage&) = delete;
  RawStage& operator=(const RawStage&) = delete;

  /// One step plus the scan of every manifold for touching points; returns the touching pairs.
  int StepAndScan(float seconds);
  btDiscreteDynamicsWorld& World() { return world_; }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btTypedConstraint>> joints_;
};

}  // namespace bench

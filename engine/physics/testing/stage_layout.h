#pragma once
// A stage-sized scene as plain data: a ragdoll of 11 capsules held by 10 character joints, a chair
// box, 4 trigger volumes and the ground. Tests, benchmarks and tools build it from one place.
#include <vector>

#include "engine/physics/body_def.h"
#include "engine/physics/joint_def.h"
#include "engine/physics/physics_world.h"

namespace engine::testing {

/// A joint between two entries of StageLayout::bodies (connected index -1 means the world).
struct StageJoint {
  int body = 0;
  int connected = -1;
  JointDef def{};
};

struct StageLayout {
  std::vector<BodyDef> bodies;
  std::vector<StageJoint> joints;
  /// indices into bodies
  std::vector<int> ragdoll;
  int chair = -1;
  std::vector<int> triggers;
  int ground = -1;
};

/// Layer of the ground in the stage, matching the scene data's "Ground".
inline constexpr int kGroundLayer = 8;

/// One stage whose ragdoll hangs `drop` above its standing height, everything shifted by `offset`.
StageLayout MakeStageLayout(Vector3 offset = {}, float drop = 0.5f);
/// Appends `copies` stages side by side along Z, 4 units apart.
StageLayout MakeStageRow(int copies);

struct StageIds {
  std::vector<BodyId> bodies;
  std::vector<JointId> joints;
};

StageIds BuildStage(PhysicsWorld& world, const StageLayout& layout);

}  // namespace engine::testing

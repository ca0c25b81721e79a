// 100,000 closest-hit rays against the stage: our Raycast against Bullet's rayTest.
#include <cstdint>
#include <vector>

#include "bench/common/ratio.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/testing/stage_layout.h"
#include "raw_stage.h"

namespace {

constexpr int kRays = 100000;
volatile float gSink = 0;

struct Ray {
  engine::Vector3 from, direction;
};

/// Rays from a box above and around the stage towards points of the stage, fixed seed.
std::vector<Ray> MakeRays() {
  std::vector<Ray> rays;
  uint32_t state = 12345;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < kRays; ++i) {
    const engine::Vector3 from{next() * 6 - 3, 3 + next() * 2, next() * 4 - 2};
    const engine::Vector3 to{next() * 4 - 2, next() * 2, next() * 2 - 1};
    rays.push_back({from, (to - from).Normalized()});
  }
  return rays;
}

}  // namespace

int main() {
  const auto layout = engine::testing::MakeStageLayout();
  // Both worlds as built, unstepped: the same bodies inserted in the same order give both the
  // same broadphase trees, so only the query paths differ.
  engine::PhysicsWorld world;
  engine::testing::BuildStage(world, layout);
  bench::RawStage raw(layout);
  const std::vector<Ray> rays = MakeRays();
  constexpr float kLength = 10.0f;
  bench::CompareRatio(
      "raycast",
      [&] {
        float sum = 0;
        for (const Ray& r : rays)
          if (auto hit = world.Raycast(r.from, r.direction, kLength)) sum += hit->distance;
        gSink = sum;
      },
      [&] {
        float sum = 0;
        for (const Ray& r : rays) {
          const btVector3 from(r.from.x, r.from.y, r.from.z);
          const engine::Vector3 end = r.from + r.direction * kLength;
          const btVector3 to(end.x, end.y, end.z);
          btCollisionWorld::ClosestRayResultCallback cb(from, to);
          raw.World().rayTest(from, to, cb);
          if (cb.hasHit()) sum += cb.m_closestHitFraction * kLength;
        }
        gSink = sum;
      },
      9);
  return 0;
}

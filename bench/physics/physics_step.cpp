// Our server (step, contact phases, events taken and dispatched) against the same scene stepped
// on raw Bullet with a manifold scan, 5,000 steps of 0.02 s each.
#include <cstdio>

#include "bench/common/ratio.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/testing/stage_layout.h"
#include "raw_stage.h"

namespace {

constexpr int kSteps = 5000;
constexpr float kStep = 0.02f;
// Volatile, so the compiler has to keep the results of both sides and the work behind them.
volatile long long gSink = 0;

void Ours(const engine::testing::StageLayout& layout) {
  // The world is built anew on each call, so setup is part of the timed round here and in Raw.
  engine::PhysicsWorld world;
  engine::testing::BuildStage(world, layout);
  std::vector<engine::ContactEvent> events;
  long long delivered = 0;
  for (int i = 0; i < kSteps; ++i) {
    world.Step(kStep);
    world.TakeContactEvents(events);
    // Reading the phase of each event makes the sum depend on what was delivered.
    for (const engine::ContactEvent& e : events) delivered += e.phase == engine::ContactPhase::Exit ? 2 : 1;
  }
  gSink = gSink + delivered;
}

void Raw(const engine::testing::StageLayout& layout) {
  bench::RawStage stage(layout);
  long long touching = 0;
  for (int i = 0; i < kSteps; ++i) touching += stage.StepAndScan(kStep);
  gSink = gSink + touching;
}

}  // namespace

int main() {
  const auto one = engine::testing::MakeStageLayout();
  const auto ten = engine::testing::MakeStageRow(10);
  const auto a = bench::CompareRatio("physics_step_x1", [&] { Ours(one); }, [&] { Raw(one); }, 5);
  const auto b = bench::CompareRatio("physics_step_x10", [&] { Ours(ten); }, [&] { Raw(ten); }, 5);
  // Summing the times first lets the slower layout weigh more: 2 and 20 ms against 1 and 20 ms
  // gives 1.048, not the 1.5 that averaging both ratios would.
  std::printf("ratio physics_step %.3f\n", (a.oursSeconds + b.oursSeconds) / (a.baselineSeconds + b.baselineSeconds));
  return 0;
}

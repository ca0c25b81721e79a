// Four 3-bone chains solved per frame for 10,000 frames: through ChainSolver components on real
// transforms (the pass the IkSystem's frame hook runs) against SolveFabrik on plain arrays, both
// chasing the same moving targets with the same settings. Goal: at most 1.5. What the components
// add is writing the pose back (three local rotations, each normalised again by the transform)
// and, only when something else moved the chain, reading it from the transforms.
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/common/ratio.h"
#include "engine/core/runtime.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/fabrik.h"
#include "engine/ik/ik_system.h"

namespace {

constexpr int kChains = 4;
constexpr int kBones = 3;
constexpr int kFrames = 10000;
constexpr float kBone = 0.3f;
const engine::FabrikSettings kSettings{.maxIterations = 10, .tolerance = 0.001f};

/// Where chain c's target is at frame f: a loop inside and just beyond the chain's reach.
engine::Vector3 TargetAt(int c, int f) {
  const float a = f * 0.02f + c * 1.3f;
  const float r = 0.35f + 0.55f * (0.5f + 0.5f * std::sin(a * 0.7f));
  return engine::Vector3{c * 2.0f, 0, 0} + engine::Vector3{std::cos(a) * r, std::sin(a) * r, 0.1f * std::sin(a * 2.0f)};
}

}  // namespace

int main() {
  engine::Runtime runtime;
  engine::IkSystem& ik = runtime.AddSystem<engine::IkSystem>();
  std::array<engine::Transform*, kChains> targets{};
  std::array<engine::Transform*, kChains> poles{};
  std::array<engine::ChainSolver*, kChains> solvers{};
  for (int c = 0; c < kChains; ++c) {
    engine::GameObject& rig = runtime.CreateObject("Rig");
    rig.GetTransform().SetPosition({c * 2.0f, 0, 0});
    engine::Transform* t = &rig.GetTransform();
    for (int b = 0; b < kBones; ++b) {
      engine::GameObject& bone = runtime.CreateObject("Bone", t);
      bone.GetTransform().SetLocalPosition({b == 0 ? 0.0f : kBone, 0, 0});
      t = &bone.GetTransform();
    }
    engine::GameObject& end = runtime.CreateObject("End", t);
    end.GetTransform().SetLocalPosition({kBone, 0, 0});
    targets[c] = &runtime.CreateObject("Target").GetTransform();
    poles[c] = &runtime.CreateObject("Pole").GetTransform();
    poles[c]->SetPosition({c * 2.0f, 1, 0});
    auto* solver = end.AddComponent<engine::ChainSolver>();
    solver->chainLength = kBones;
    solver->target = targets[c];
    solver->pole = poles[c];
    solver->iterations = kSettings.maxIterations;
    solver->tolerance = kSettings.tolerance;
    solvers[c] = solver;
  }

  std::array<std::array<engine::Vector3, kBones + 1>, kChains> joints{};
  const std::array<float, kBones> lengths{kBone, kBone, kBone};
  for (int c = 0; c < kChains; ++c)
    for (int j = 0; j <= kBones; ++j) joints[c][j] = {c * 2.0f + j * kBone, 0, 0};

  long long iterationsBare = 0;
  const auto ours = [&] {
    for (int f = 0; f < kFrames; ++f) {
      for (int c = 0; c < kChains; ++c) targets[c]->SetPosition(TargetAt(c, f));
      ik.SolveAll();
    }
  };
  const auto bare = [&] {
    for (int f = 0; f < kFrames; ++f)
      for (int c = 0; c < kChains; ++c) {
        const engine::Vector3 pole{c * 2.0f, 1, 0};
        iterationsBare += engine::SolveFabrik(joints[c], lengths, TargetAt(c, f), &pole, kSettings).iterations;
      }
  };
  const bench::RatioResult r = bench::CompareRatio("ik_solve", ours, bare);
  // One more untimed run of each, counting passes, shows both sides did the same work.
  long long passesOurs = 0;
  for (int f = 0; f < kFrames; ++f) {
    for (int c = 0; c < kChains; ++c) targets[c]->SetPosition(TargetAt(c, f));
    ik.SolveAll();
    for (const engine::ChainSolver* s : solvers) passesOurs += s->LastResult().iterations;
  }
  iterationsBare = 0;
  bare();
  const double solves = double(kFrames) * kChains;
  std::printf(
      "# ik_solve: %.1f ns per chain solve through the components, %.1f ns bare; passes per solve %.2f and %.2f\n",
      r.oursSeconds * 1e9 / solves, r.baselineSeconds * 1e9 / solves, passesOurs / solves, iterationsBare / solves);
  return 0;
}

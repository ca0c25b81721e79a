#pragma once
// Forward and backward reaching inverse kinematics (FABRIK) on plain joint positions: the solver
// the ChainSolver component runs, usable on its own for tools and benchmarks. Joint i and joint i+1
// are the ends of bone i; bone lengths never change, however many iterations run.
#include <span>

#include "engine/math/vector3.h"

namespace engine {

struct FabrikSettings {
  int maxIterations = 10;    ///< forward-and-backward passes at most, default 10
  float tolerance = 0.001f;  ///< world units; stop once the end is this close to the target, default 0.001
};

struct FabrikResult {
  int iterations = 0;     ///< passes run (0 when the end already lay within the tolerance)
  float error = 0.0f;     ///< world units between the end and the target after the solve
  bool reachable = true;  ///< false when the target lay beyond the chain's full length (chain laid straight)
  bool moved = false;     ///< some joint changed place, so there is a pose to write back
};

/// Moves joints[1..n] (joints[0], the chain's base, stays) so that joints[n] reaches target.
/// lengths[i] is bone i's length, lengths.size() == joints.size() - 1. With a pole, the chain is
/// turned about its base-to-end line towards the pole before and after the passes, which picks
/// the side it bends to without moving the end or changing its shape. Returns an empty result
/// (0 iterations, error 0) for fewer than two joints or mismatched spans.
FabrikResult SolveFabrik(std::span<Vector3> joints, std::span<const float> lengths, Vector3 target,
                         const Vector3* pole = nullptr, const FabrikSettings& settings = {});

/// Turns the chain as a whole about the line from its base to its end so that its bend (the sum of
/// the inner joints' offsets from that line) points at the pole; shape and both ends stay.
/// @return whether it turned (false for a chain already bent that way, straight, or with the pole on its line)
bool BendTowardsPole(std::span<Vector3> joints, Vector3 pole);

}  // namespace engine

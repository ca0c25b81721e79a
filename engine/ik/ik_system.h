#pragma once
// Solves the IK components of one Runtime once a frame in the animation phase (phase 6: after
// Update and the sequences that resume in phase 5, before LateUpdate): every enabled ChainSolver
// in the order they were enabled (parents before children for a tree made at once), then every
// enabled LookAtSolver, so a look turns the pose the chains left. One per Runtime, which owns it
// (Runtime::AddSystem); the solvers find it through their runtime when they are enabled.
#include <cstdint>

#include "engine/core/runtime.h"
#include "engine/core/system_members.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"

namespace engine {

class IkSystem {
 public:
  explicit IkSystem(Runtime& runtime);
  ~IkSystem();
  IkSystem(const IkSystem&) = delete;
  IkSystem& operator=(const IkSystem&) = delete;

  uint64_t Serial() const { return serial_; }

  /// One pass over every enabled solver (the frame hook calls this).
  void SolveAll();

  // ---- called by the solvers when they are enabled and disabled ----
  void Add(ChainSolver& solver);
  void Add(LookAtSolver& solver);
  void Remove(ChainSolver& solver);
  void Remove(LookAtSolver& solver);
  size_t ChainCount() const { return chains_.Size(); }
  size_t LookCount() const { return looks_.Size(); }

 private:
  Runtime& runtime_;
  uint64_t serial_;
  Runtime::HookId hook_ = 0;
  SystemMembers<ChainSolver, &ChainSolver::system_> chains_{serial_};
  SystemMembers<LookAtSolver, &LookAtSolver::system_> looks_{serial_};
};

}  // namespace engine

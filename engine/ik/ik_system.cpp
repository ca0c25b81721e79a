#include "engine/ik/ik_system.h"

#include "engine/core/time.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"

namespace engine {

IkSystem::IkSystem(Runtime& runtime) : runtime_(runtime), serial_(NewSystemSerial()) {
  hook_ = runtime_.AddHook(FramePhase::Animation, [this] { SolveAll(); });
}

IkSystem::~IkSystem() {
  runtime_.RemoveHook(hook_);
}

void IkSystem::Add(ChainSolver& solver) { chains_.Join(solver); }
void IkSystem::Add(LookAtSolver& solver) { looks_.Join(solver); }
void IkSystem::Remove(ChainSolver& solver) { chains_.Leave(solver); }
void IkSystem::Remove(LookAtSolver& solver) { looks_.Leave(solver); }

void IkSystem::SolveAll() {
  // Indexed: a solver removed on the way reads as null; one added is solved in this pass too.
  for (size_t i = 0; i < chains_.Size(); ++i)
    if (ChainSolver* s = chains_[i]; s && s->IsActiveAndEnabled()) s->Solve();
  const float dt = Time::DeltaTime();
  for (size_t i = 0; i < looks_.Size(); ++i)
    if (LookAtSolver* s = looks_[i]; s && s->IsActiveAndEnabled()) s->Solve(dt);
}

}  // namespace engine

#include "engine/ik/ik_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"

namespace engine {

namespace {

uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& solver) {
  for (const Ref<T>& r : list)
    if (r.Get() == &solver) return;
  list.emplace_back(&solver);
}

template <typename T>
void RemoveOne(std::vector<Ref<T>>& list, T& solver) {
  std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &solver || !r.Get(); });
}

}  // namespace

IkSystem::IkSystem(Runtime& runtime) : runtime_(runtime), serial_(NextSerial()) {
  hook_ = runtime_.AddHook(FramePhase::Animation, [this] { SolveAll(); });
}

IkSystem::~IkSystem() {
  runtime_.RemoveHook(hook_);
}

void IkSystem::Add(ChainSolver& solver) { AddOnce(chains_, solver); }
void IkSystem::Add(LookAtSolver& solver) { AddOnce(looks_, solver); }
void IkSystem::Remove(ChainSolver& solver) { RemoveOne(chains_, solver); }
void IkSystem::Remove(LookAtSolver& solver) { RemoveOne(looks_, solver); }

void IkSystem::SolveAll() {
  // Indexed: a solver removed on the way reads as null; one added is solved in this pass too.
  for (size_t i = 0; i < chains_.size(); ++i)
    if (ChainSolver* s = chains_[i].Get(); s && s->IsActiveAndEnabled()) s->Solve();
  const float dt = Time::DeltaTime();
  for (size_t i = 0; i < looks_.size(); ++i)
    if (LookAtSolver* s = looks_[i].Get(); s && s->IsActiveAndEnabled()) s->Solve(dt);
}

}  // namespace engine

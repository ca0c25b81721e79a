/*
 * Ties string names to the member pointers of both solvers through chained calls on the registry
 * passed in.
 */
#include "engine/ik/register_ik_components.h"

#include "engine/core/component_registry.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"

namespace engine {

void RegisterIkComponents(ComponentRegistry& registry) {
  // The string and the member pointer are separate, so renaming a C++ member does not change the
  // name registered for it.
  registry.Register<ChainSolver>("ChainSolver")
      .Field("target", &ChainSolver::target)
      .Field("pole", &ChainSolver::pole)
      .Field("chainLength", &ChainSolver::chainLength)
      .Field("iterations", &ChainSolver::iterations)
      .Field("tolerance", &ChainSolver::tolerance)
      .Field("snapBackStrength", &ChainSolver::snapBackStrength);
  // SetOn, which takes a bool, and the running weight are not registered here.
  registry.Register<LookAtSolver>("LookAtSolver")
      .Field("target", &LookAtSolver::target)
      .Field("on", &LookAtSolver::on)
      .Field("weight", &LookAtSolver::weight)
      .Field("weightSpeed", &LookAtSolver::weightSpeed)
      .Field("forwardAxis", &LookAtSolver::forwardAxis)
      .Field("chainWeights", &LookAtSolver::chainWeights)
      .Method("TurnOn", &LookAtSolver::TurnOn)
      .Method("TurnOff", &LookAtSolver::TurnOff);
}

}  // namespace engine

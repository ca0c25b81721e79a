#pragma once
// What a group of components (an engine module, a framework or game folder) fills once per
// process when the engine is set up: its component types, its asset loaders and the resets of its
// class-wide fields. Each group has one function of type RegisterGroup, in its register_* file.
#include "engine/core/assets.h"
#include "engine/core/component_registry.h"
#include "engine/core/run_end_resets.h"

namespace engine {

struct Registries {
  ComponentRegistry& components;
  Assets& assets;
  RunEndResets& resets;

  /// The process's tables, the ones scene loading and the runtime read.
  static Registries Process() {
    return {ComponentRegistry::Instance(), Assets::Instance(), RunEndResets::Instance()};
  }
};

/// Registers one group; calling it again changes nothing.
using RegisterGroup = void (*)(const Registries&);

}  // namespace engine

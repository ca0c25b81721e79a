#pragma once
// The per-run lists of enabled components of one type (cameras, lights, renderers), which the
// renderer and the UI walk instead of the whole scene. A type joins in OnEnable and leaves in
// OnDisable; only objects of a running scene are ever enabled (a template's never run), so the
// object's runtime is always there.
#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_space.h"
#include "engine/core/runtime.h"

namespace engine {

template <typename T>
void JoinEnabled(T& component) {
  component.Owner().Space().Owner()->template Enabled<T>().push_back(&component);
}

template <typename T>
void LeaveEnabled(T& component) {
  std::vector<T*>& list = component.Owner().Space().Owner()->template Enabled<T>();
  list.erase(std::remove(list.begin(), list.end(), &component), list.end());
}

}  // namespace engine

#pragma once
// Starting, restarting and stopping a component's timed sequences through a handle variable that
// names the one sequence running for a purpose, so a component never runs two for the same purpose.
#include <functional>

#include "engine/core/sequence.h"

namespace engine {
class Component;
}

namespace framework {

class ComponentExtensions {
 public:
  ComponentExtensions() = delete;

  /// Stops what `handle` names on `component`, then makes `handle` name `routine` and starts it.
  /// A routine that restarts or stops its own purpose inside its first part stops itself there,
  /// as it does at any later point. On an inactive component the engine refuses (warning) and
  /// `handle` is left empty.
  static void RestartRoutine(engine::Component& component, engine::SequenceHandle& handle, engine::Sequence routine);
  /// Stops what `handle` names (harmless when it has finished) and always leaves it empty.
  static void SafeStopRoutine(engine::Component& component, engine::SequenceHandle& handle);
  /// Invokes `action` once after `delaySeconds` of game time, or of real time with `useRealTime`.
  /// Not cancellable on its own; it never runs once the component's object is deactivated or destroyed.
  static void DelayExecute(engine::Component& component, float delaySeconds, std::function<void()> action,
                           bool useRealTime = false);
};

}  // namespace framework

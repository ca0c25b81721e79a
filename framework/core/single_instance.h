#pragma once
// The framework managers' single-instance rule: the first live copy keeps the class-wide
// `Instance`; a copy created while it lives deactivates its own object and stays inert.
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"

namespace framework {

/// Makes `self` the instance unless a live one exists; then deactivates `self`'s object and
/// returns false. A destroyed instance no longer counts, so a later scene can bring a new one.
template <typename T>
bool ClaimInstance(engine::Ref<T>& instance, T& self) {
  T* live = instance.Get();
  if (live && live != &self && !live->IsDestroyed()) {
    engine::Log::Info("a second {} on '{}' stays inactive: '{}' is the instance", self.Type().name, self.Name(),
                      live->Name());
    self.Owner().SetActive(false);
    return false;
  }
  instance = &self;
  return true;
}

/// The live instance, or null (also while its object is being destroyed).
template <typename T>
T* LiveInstance(const engine::Ref<T>& instance) {
  T* live = instance.Get();
  return live && !live->IsDestroyed() ? live : nullptr;
}

// The same for a class-wide `Instance` field, which starts every run empty.
template <typename T>
bool ClaimInstance(engine::RunStatic<engine::Ref<T>>& instance, T& self) {
  return ClaimInstance(*instance, self);
}
template <typename T>
T* LiveInstance(const engine::RunStatic<engine::Ref<T>>& instance) {
  return LiveInstance(*instance);
}

}  // namespace framework

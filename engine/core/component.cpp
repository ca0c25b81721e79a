/*
 * Switches components on and off and ties their sequences to the run that owns their space. Each
 * call that needs the run looks it up through the owner object and copes with there being none.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Runtime* runtime = owner_->Space().Owner();
  // The flag is already stored, so a component that is not yet awake or sits on an inactive object
  // just remembers the choice, and no enable or disable call is made now.
  if (!runtime || IsDestroyed() || !awakeCalled_ || !owner_->ActiveInHierarchy()) return;
  if (enabled)
    runtime->EnableComponent(*this);
  else
    runtime->DisableComponent(*this);
}

void* Component::FindSystem(const void* key) const {
  const Runtime* runtime = owner_->Space().Owner();
  return runtime ? runtime->FindSystem(key) : nullptr;
}

// The flag alone is not enough: it can be true while the component has not been enabled in a run.
bool Component::IsActiveAndEnabled() const { return enabled_ && enableCalled_ && !IsDestroyed(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
  Runtime* runtime = owner_->Space().Owner();
  if (!runtime || IsDestroyed() || !owner_->ActiveInHierarchy()) {
    Log::Warn("StartSequence on inactive object '{}': sequences run only on objects active in the scene",
              owner_->Name());
    return {};  // the sequence object's destructor frees the coroutine
  }
  return runtime->Sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) {
  if (Runtime* runtime = owner_->Space().Owner()) runtime->Sequences().Stop(handle);
  // The caller's handle is cleared even when there is no run to stop it in.
  handle = {};
}

void Component::StopAllSequences() {
  Runtime* runtime = owner_->Space().Owner();
  if (!runtime) return;
  // Stop edits sequences_; work on a copy.
  std::vector<SequenceHandle> all;
  all.swap(sequences_);
  for (SequenceHandle h : all) runtime->Sequences().Stop(h);
}

}  // namespace engine

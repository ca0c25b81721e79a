#include "framework/core/component_extensions.h"

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "framework/core/time_extensions.h"

namespace framework {

namespace {

// The engine runs a sequence's first part inside the start call, before its handle exists. A
// handle variable touched again during that part is recorded here, so the routine being started
// is stopped once its handle is known, exactly as if the handle had named it from the start.
struct PendingStart {
  const engine::SequenceHandle* handle;
  bool superseded;
};
std::vector<PendingStart>& PendingStarts() {
  static std::vector<PendingStart> pending;  // process-wide: empty again when each start call returns
  return pending;
}

void MarkSuperseded(const engine::SequenceHandle& handle) {
  for (PendingStart& p : PendingStarts())
    if (p.handle == &handle) p.superseded = true;
}

engine::Sequence DelayThenInvoke(float delaySeconds, std::function<void()> action, bool useRealTime) {
  if (useRealTime)
    co_await engine::WaitRealSeconds{delaySeconds};
  else
    co_await TimeExtensions::WaitForSeconds(delaySeconds);
  if (action) action();
}

}  // namespace

void ComponentExtensions::RestartRoutine(engine::Component& component, engine::SequenceHandle& handle,
                                         engine::Sequence routine) {
  MarkSuperseded(handle);
  component.StopSequence(handle);
  auto& pending = PendingStarts();
  pending.push_back({&handle, false});
  const size_t slot = pending.size() - 1;
  engine::SequenceHandle started = component.StartSequence(std::move(routine));
  const bool superseded = pending[slot].superseded;
  pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(slot));
  if (superseded) {
    component.StopSequence(started);
    return;
  }
  handle = started;
}

void ComponentExtensions::SafeStopRoutine(engine::Component& component, engine::SequenceHandle& handle) {
  MarkSuperseded(handle);
  component.StopSequence(handle);
}

void ComponentExtensions::DelayExecute(engine::Component& component, float delaySeconds,
                                       std::function<void()> action, bool useRealTime) {
  component.StartSequence(DelayThenInvoke(delaySeconds, std::move(action), useRealTime));
}

}  // namespace framework

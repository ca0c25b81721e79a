/*
 * Gives access to the current run's clock, looked up on every call; with no run, reads come from a
 * constant default state and the two setters warn and change nothing.
 */
#include "engine/core/time.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine::Time {

namespace {
const TimeState kNoTime{};
const TimeState& State() {
  Runtime* r = Runtime::Current();
  return r ? r->Time() : kNoTime;
}
}  // namespace

float DeltaTime() {
  const TimeState& t = State();
  // With the default step, a call made during a fixed step gives 0.02 whatever the frame's own
  // delta is.
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float FixedDeltaTime() { return State().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) {
  Runtime* r = Runtime::Current();
  if (!r || seconds <= 0.0f) {
    Log::Warn("SetFixedDeltaTime({}): needs a running runtime and a positive step", seconds);
    return;
  }
  r->Time().fixedDeltaTime = seconds;
}
float TimeScale() { return State().timeScale; }
void SetTimeScale(float scale) {
  Runtime* r = Runtime::Current();
  // The negated comparison also refuses NaN, which `scale < 0.0f` would let through; 0 is
  // accepted.
  if (!r || !(scale >= 0.0f)) {
    Log::Warn("SetTimeScale({}): the time scale is 0 or more", scale);
    return;
  }
  r->Time().timeScale = scale;
}
uint64_t FrameCount() { return State().frameCount; }
double TimeSinceStart() { return State().time; }
double UnscaledTime() { return State().unscaledTime; }
double RealtimeSinceStartup() { return State().realtimeSinceStartup; }

}  // namespace engine::Time

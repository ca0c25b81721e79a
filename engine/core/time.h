#pragma once
// Game and real time of the running frame loop (read through Time:: from anywhere on the main thread).
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;          ///< game seconds of this frame: capped real delta x time scale
  float unscaledDeltaTime = 0.0f;  ///< capped real seconds of this frame
  float fixedDeltaTime = 0.02f;    ///< game seconds per physics step, default 0.02
  float maximumDeltaTime = 1.0f / 3.0f;  ///< cap on a frame's real delta, default 1/3 s
  float timeScale = 1.0f;          ///< 0 freezes game time and physics; default 1
  double time = 0.0;               ///< game seconds since start
  double unscaledTime = 0.0;       ///< capped real seconds since start
  double realtimeSinceStartup = 0.0;  ///< real seconds since start, uncapped
  double fixedTime = 0.0;          ///< game time at the current or last physics step
  double accumulator = 0.0;        ///< game time gathered for the next physics step
  uint64_t frameCount = 0;         ///< index of the running frame, from 0
  bool inFixedStep = false;
};

namespace Time {
/// Inside FixedUpdate and the physics step this is the fixed delta, as game code expects.
float DeltaTime();
float UnscaledDeltaTime();
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float TimeScale();
/// Negative values are refused with a warning.
void SetTimeScale(float scale);
uint64_t FrameCount();
/// Game seconds since the start of the run.
double TimeSinceStart();
double UnscaledTime();
double RealtimeSinceStartup();
}  // namespace Time

}  // namespace engine

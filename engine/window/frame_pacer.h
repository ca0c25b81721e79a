#pragma once
// The window's frame clock: the real delta of each frame from a monotonic clock, and pacing to a
// target rate where the swap does not wait for the display (no vsync, or a driver that claims it
// and returns at once, as software GL under a virtual display does). Headless runs use none of it:
// their delta is fixed so they repeat exactly.
#include <functional>

namespace engine {

struct FramePacerDef {
  /// Frames a second to pace to when the swap does not wait, default 60.
  double targetRate = 60.0;
  /// Whether the window was granted a swap interval of 1, default false.
  bool vsyncRequested = false;
  /// The display's refresh in Hz, default 60 (0: unknown, taken as 60).
  double refreshRate = 60.0;
  /// Seconds on a monotonic clock; empty: std::chrono::steady_clock.
  std::function<double()> now{};
  /// Sleeps about this many seconds; empty: std::this_thread::sleep_for.
  std::function<void(double)> sleep{};
};

class FramePacer {
 public:
  explicit FramePacer(FramePacerDef def = {});

  /// Call at the top of each frame: real seconds since the previous call (1/targetRate on the
  /// first), uncapped; the runtime caps it.
  float BeginFrame();
  /// Call after the swap: sleeps out the rest of the target period when pacing.
  void EndFrame();
  /// The next BeginFrame starts afresh (1/targetRate), as the first does: time spent without
  /// frames (the game held in the background) is no frame's delta.
  void Restart() { frameStart_ = -1.0; }
  /// Whether EndFrame sleeps: vsync was not granted, or the swaps it granted do not wait.
  bool Pacing() const { return pacing_; }

 private:
  static constexpr int kProbeFrames = 30;

  FramePacerDef def_;
  double period_ = 0.0;
  double frameStart_ = -1.0;
  bool pacing_ = true;
  // Frame time spent drawing and swapping (the pacer's own sleep left out), over the probe.
  double busySum_ = 0.0;
  int busyFrames_ = 0;
};

}  // namespace engine

#include "engine/window/frame_pacer.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

FramePacer::FramePacer(FramePacerDef def) : def_(std::move(def)) {
  if (!def_.now) def_.now = SteadySeconds;
  if (!def_.sleep) def_.sleep = SleepSeconds;
  if (def_.targetRate <= 0.0) def_.targetRate = 60.0;
  if (def_.refreshRate <= 0.0) def_.refreshRate = 60.0;
  period_ = 1.0 / def_.targetRate;
  pacing_ = !def_.vsyncRequested;
}

float FramePacer::BeginFrame() {
  const double now = def_.now();
  const double delta = frameStart_ < 0.0 ? period_ : now - frameStart_;
  frameStart_ = now;
  return static_cast<float>(delta);
}

void FramePacer::EndFrame() {
  const double busy = def_.now() - frameStart_;
  if (def_.vsyncRequested && busyFrames_ < kProbeFrames) {
    // A swap that really waits makes a frame last about one refresh; swaps that return at once
    // are a vsync in name only, and the game would run as fast as it can draw.
    busySum_ += busy;
    if (++busyFrames_ == kProbeFrames) pacing_ = busySum_ / kProbeFrames < 0.75 / def_.refreshRate;
  }
  // A late frame sleeps not at all and owes nothing: the next period starts with the next frame.
  if (pacing_ && busy < period_) def_.sleep(period_ - busy);
}

}  // namespace engine

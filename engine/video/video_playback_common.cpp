// What the two playbacks share (the desktop's decoder thread, a page's <video> element): the
// state they report and the checks of their calls.
#include "engine/video/video_playback.h"

#include "engine/core/log.h"

namespace engine {

VideoState VideoPlayback::State() const {
  if (failed_) return VideoState::Failed;
  if (source_.empty()) return VideoState::NoSource;
  if (IsPrepared()) return VideoState::Prepared;
  return worker_ ? VideoState::Preparing : VideoState::Idle;
}

void VideoPlayback::ForgetSource(const std::filesystem::path& file) {
  StopWorker();
  source_ = file;
  playing_ = false;
  time_ = 0.0;
  length_ = 0.0;
  endsReached_ = 0;
  failed_ = false;
  error_.clear();
}

bool VideoPlayback::PrepareToPlay() {
  if (source_.empty()) {
    Log::Warn("VideoPlayback::Play without a source: call SetSource first");
    return false;
  }
  if (failed_) return false;
  Prepare();
  return worker_ != nullptr;
}

bool VideoPlayback::TakeSpeed(float speed) {
  if (!(speed >= 0.0f && speed <= 10.0f)) {
    Log::Warn("VideoPlayback::SetPlaybackSpeed({}) refused: use 0..10", speed);
    return false;
  }
  speed_ = speed;
  return true;
}

}  // namespace engine
